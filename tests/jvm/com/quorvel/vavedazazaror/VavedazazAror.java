package com.quorvel.vavedazazaror;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The activity class as the library sees it. It serves documents and a saved game, and notes every call. It lacks
 * unscheduleAllNotifications, and its printState throws, both on purpose.
 */
public final class VavedazazAror {
    static {
        System.loadLibrary("vavedazazaror");
    }

    static final Map<String, String> documents = new HashMap<>();
    static final List<String> calls = new ArrayList<>();
    static String savedGame;
    static Thread gameThread;

    static native void nativeSetFolders(String assets, String settings);
    static native void nativeSurfaceCreated(int width, int height);
    static native void nativeSurfaceChanged(int width, int height);
    static native void nativeStep(double seconds);
    static native void nativeDraw();
    static native void nativeTouchBegan(float x, float y);
    static native void nativeTouchMoved(float x, float y);
    static native void nativeTouchEnded(float x, float y);
    static native void nativeTouchCancelled();
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();

    static native void onTouchDBReplicateComplete();
    static native void onTouchDBReplicateFailed(String reason);
    static native void productpurchasesuccess(String productId);
    static native void productpurchasefail(String productId);
    static native void purchaseverified(int coins, int gems, int elixirs);
    static native void onRecieveLocalNotification(String objectKey, String kind);
    static native void setNativeGCMID(String pushId);
    static native void nativeFbDidLogin();
    static native void nativeFbDidFailLogin();
    static native void nativeFbDidLogout();
    static native void nativeFbDidGetFriendsList(String json);
    static native void nativeFbDidGetPlayingFriends(String json);
    static native void nativeFbDidGetUserInfo(String json);
    static native void nativeFbDidGetPublishPermissions(boolean granted);
    static native void nativeFbFetchedProfilePhoto(String id, byte[] photo);

    static void initializeTouchDB() { note("initializeTouchDB"); }
    static void Sreplicate() { note("Sreplicate"); }
    static String getDocumentFromID(String id) { return documents.getOrDefault(id, ""); }
    static String getState(String unused) { note("getState", unused); return savedGame; }
    static void saveState(String json) { note("saveState"); savedGame = json; }
    static void printState() { throw new IllegalStateException("thrown on purpose"); }
    static void clearEvents() { note("clearEvents"); }
    static void trackEvent(String event) { note("trackEvent", event); }

    static void setPlayerid(String id) { note("setPlayerid", id); }
    static void iappurchase(String productId) { note("iappurchase", productId); }
    static void tryconsume() { note("tryconsume"); }
    static boolean productsLoaded() { return true; }

    static void initAnalytics(String json) { note("initAnalytics", json); }
    static void logEvent(String name, String json, boolean timed) { note("logEvent", name, json, timed); }
    static void endEvent(String name, String json) { note("endEvent", name, json); }
    static boolean identify() { return true; }
    static void identifyWithID(String id) { note("identifyWithID", id); }
    static void setAlias(String alias) { note("setAlias", alias); }
    static void setName(String name) { note("setName", name); }
    static void setEmail(String address) { note("setEmail", address); }
    static void logScreen(String screen) { note("logScreen", screen); }
    static void setUserAttribute(String value, String name) { note("setUserAttribute", value, name); }

    static boolean isAuthenticated() { note("isAuthenticated"); return false; }
    static boolean isLoggedInAlready() { return false; }
    static boolean hasPublishPermissions() { return false; }
    static void requestPublishPermissions() { note("requestPublishPermissions"); }
    static void loginFacebook() { note("loginFacebook"); }
    static void logoutFacebook() { note("logoutFacebook"); }
    static void requestFriends() { note("requestFriends"); }
    static void requestLocalUserInfo() { note("requestLocalUserInfo"); }
    static void requestPlayingFriends() { note("requestPlayingFriends"); }
    static void postToOpenGraph(String id, String path, String key) { note("postToOpenGraph", id, path, key); }

    static void scheduleNotification(String kind, String message, String sound, String key, int seconds) {
        note("scheduleNotification", kind, message, sound, key, seconds);
    }

    static void openWeb(String url) { note("openWeb", url); }
    static void openEmailComposer(String address) { note("openEmailComposer", address); }
    static void quitAlertDialog() { note("quitAlertDialog"); }
    static String buildVersion() { return "9.9"; }
    static String getOUDID() { return "device"; }
    static String getRegID() { return null; }
    static boolean isNetworkAccessible() { return true; }

    private static synchronized void note(String method, Object... arguments) {
        StringBuilder line = new StringBuilder(Thread.currentThread() == gameThread ? "" : "wrong thread: ");
        line.append(method);
        for (Object argument : arguments)
            line.append(" | ").append(argument);
        calls.add(line.toString());
    }
}
