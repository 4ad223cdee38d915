package com.quorvel.vavedazazaror;

import static com.quorvel.vavedazazaror.VavedazazAror.*;

import com.quorvel.vavedazazaror.iap.Security;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Plays the library as the app would. Arguments: the asset folder, the documents folder and a saved game. */
public final class PlayTest {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 540;
    /** Characters of two, three and four bytes. */
    private static final String FOREIGN = "Žofie 街 🎄";

    public static void main(String[] arguments) throws Exception {
        gameThread = Thread.currentThread();
        readDocuments(Path.of(arguments[1]));
        savedGame = Files.readString(Path.of(arguments[2]))
                .replaceFirst("\"timestamp\"\\s*:\\s*\"\\d+\"", "\"timestamp\":\"" + System.currentTimeMillis() / 1000 + "\"");
        Path settings = Files.createTempDirectory("aror-jvm").resolve("settings.plist");
        try {
            nativeSetFolders(arguments[0], settings.getParent().toString());
            start();
            logIn();
            surviveLostSurface();
            useInput();
            buyGemsAndLeave();
            passForeignText(settings);
            check(count("wrong thread") == 0, "Java is only called on the game thread");
        } finally {
            Files.deleteIfExists(settings);
            Files.delete(settings.getParent());
        }
    }

    private static void readDocuments(Path folder) throws Exception {
        try (DirectoryStream<Path> files = Files.newDirectoryStream(folder, "*.json")) {
            for (Path file : files)
                documents.put(file.getFileName().toString().replace(".json", ""), Files.readString(file));
        }
        documents.compute("gameconfig", (id, json) -> json.replaceFirst(
                "(?s)\"inactivityNotifications\".*?]",
                "\"inactivityNotifications\": [{\"delay\": 90, \"gems\": \"2\", \"text\": \"" + FOREIGN + "\"}]"));
    }

    private static void start() throws Exception {
        nativeResume();
        nativePause();
        nativeBackKey();
        play(1);
        check(calls.isEmpty(), "nothing happens before there is a surface");

        check(Surface.create(WIDTH, HEIGHT), "there is an OpenGL ES 2 context");
        nativeSurfaceCreated(WIDTH, HEIGHT);
        nativeSurfaceChanged(WIDTH, HEIGHT);
        play(10);
        check(count("initializeTouchDB") == 1 && count("isAuthenticated") == 1, "the game starts");
        check(count("getState") == 0, "it waits for the replication");

        onAnotherThread(VavedazazAror::onTouchDBReplicateComplete);
        for (int frames = 0; count("endEvent") == 0; ++frames) {
            check(frames < 6000, "loading finishes");
            play(1);
            Thread.sleep(5);
        }
        play(120);
        check(count("getState | null") > 0 && count("tryconsume") > 0, "the saved game and old purchases are asked for");
    }

    private static void logIn() throws Exception {
        onAnotherThread(VavedazazAror::nativeFbDidLogin);
        play(1);
        check(count("requestLocalUserInfo") == 1, "a login arrives with the next frame");

        onAnotherThread(VavedazazAror::nativeFbDidLogout);
        onAnotherThread(VavedazazAror::nativeFbDidFailLogin);
        nativeFbDidGetFriendsList("[]");
        nativeFbDidGetPlayingFriends("[]");
        nativeFbDidGetUserInfo(null);
        nativeFbDidGetPublishPermissions(true);
        nativeFbFetchedProfilePhoto("1", new byte[1]);
        play(1);
    }

    private static void surviveLostSurface() {
        int[] before = picture();
        check(Arrays.stream(before).distinct().count() > 1000, "the city is drawn");
        check(Surface.create(WIDTH, HEIGHT), "there is a second context");
        nativeSurfaceCreated(WIDTH, HEIGHT);
        check(Arrays.equals(before, picture()), "a new surface shows the same picture");
        check(count("initializeTouchDB") == 1, "a new surface does not start the game again");
    }

    private static void useInput() {
        int[] before = picture();
        nativeTouchBegan(WIDTH * 0.7f, HEIGHT * 0.3f);
        for (int step = 1; step <= 10; ++step)
            nativeTouchMoved(WIDTH * (0.7f - step * 0.04f), HEIGHT * 0.3f);
        check(!Arrays.equals(before, picture()), "a drag moves the street");
        nativeTouchEnded(WIDTH * 0.3f, HEIGHT * 0.3f);
        nativeTouchCancelled();

        nativeBackKey();
        check(count("quitAlertDialog") == 1, "the back key asks whether to quit");
    }

    private static void buyGemsAndLeave() {
        int gems = savedGems();
        purchaseverified(0, 35, 0);
        Security.purchaseverified(0, 10, 0);
        productpurchasesuccess("com.quorvel.VavedazazAror.gems2");
        productpurchasesuccess(null);
        productpurchasefail(null);
        play(30);

        savedGame = "";
        nativePause();
        check(savedGems() == gems + 45, "the save on the way to the background holds the gems");
        nativeResume();
        play(10);
    }

    private static void passForeignText(Path settings) throws Exception {
        check(count("scheduleNotification | inactivity | " + FOREIGN + " | inactivity-1 | 2 | 90") == 1,
                "a document's text comes back whole");
        onRecieveLocalNotification(FOREIGN + "\ud800", "inactivity");
        check(count("logEvent | User Entered Game Through Inactivity Notification: " + FOREIGN + "\ufffd |  | false") == 1,
                "so does an argument, but for half a character");
        setNativeGCMID(FOREIGN);
        setNativeGCMID(null);
        check(Files.readString(settings).contains(FOREIGN), "in between it is real UTF-8");

        onTouchDBReplicateFailed(null);
        play(1);
    }

    private static void play(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            nativeStep(1.0 / 60);
    }

    private static int[] picture() {
        nativeDraw();
        return Surface.pixels(WIDTH, HEIGHT);
    }

    private static void onAnotherThread(Runnable call) throws InterruptedException {
        Thread thread = new Thread(call);
        thread.start();
        thread.join();
    }

    private static int savedGems() {
        Matcher gems = Pattern.compile("\"wallet\"[^}]*\"gems\"\\s*:\\s*\"(\\d+)\"").matcher(savedGame);
        check(gems.find(), "there is a saved game with a wallet");
        return Integer.parseInt(gems.group(1));
    }

    private static long count(String beginning) {
        return calls.stream().filter(call -> call.startsWith(beginning)).count();
    }

    private static void check(boolean held, String expectation) {
        if (!held)
            throw new AssertionError("expected that " + expectation + "; the calls were:\n" + String.join("\n", calls));
    }
}
