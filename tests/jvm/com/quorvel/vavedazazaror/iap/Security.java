package com.quorvel.vavedazazaror.iap;

/** The store's receipt check, which reports what a purchase is worth. */
public final class Security {
    public static native void purchaseverified(int coins, int gems, int elixirs);
}
