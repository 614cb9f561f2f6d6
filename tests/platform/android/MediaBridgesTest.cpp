/*
 * Plays the Java side of the picker, dialog, photo, network and audio bridges, whose answers come
 * back through listeners. A script hands a callback to a bridge, the faked class keeps the
 * listener it is given in `proxies`, and the test calls that listener from another thread. Such a
 * report waits until `Step` runs an update, and the script's `Note` then adds what Lua received to
 * `heard`. The index into `proxies` is the order in which listeners were passed, and it depends on
 * the bridge: some make a listener for each callback, others pass one shared listener.
 */
#include "platform/android/AudioPlayer.h"
#include "platform/android/AudioRecorder.h"
#include "platform/android/AudioVoCara.h"
#include "platform/android/DialogManager.h"
#include "platform/android/ImagePicker.h"
#include "platform/android/ImageTool.h"
#include "platform/android/JavaFakeTest.h"
#include "platform/android/NetWorkState.h"

namespace Halcyra {
namespace {

using namespace testing;

/// Java classes that note each call by its method's name; the scripts' `Note` collects what Lua hears.
class MediaBridgesTest : public JavaFakeTest {
 protected:
  MediaBridgesTest() {
    // `select('#', ...)` also counts nil arguments, even at the end, so Note('a', nil) is kept as
    // "a nil" and a missing value stays visible. A test can empty `heard` and go on using `Note`,
    // which looks the table up by name at each call.
    Run("heard = {} function Note(...) local parts = {} for i = 1, select('#', ...) do "
        "parts[i] = tostring((select(i, ...))) end table.insert(heard, table.concat(parts, ' ')) end");
  }

  // Joins the entries in the order Lua heard them. An empty string means that no callback has run.
  std::string Heard() { return Eval<std::string>("table.concat(heard, '|')"); }
};

/// A Java object that names a file, as the picker's object form passes it.
std::shared_ptr<JavaObject> FileObject(const std::string& path) {
  // The object has toString and nothing else, so that is the one way for a bridge to learn the
  // path. The method holds its own copy of the path, as the object outlives the call that made it.
  auto file = std::make_shared<JavaObject>("java.io.File");
  file->Define("toString", [path](const JavaArgs&) { return ToJava(path); });
  return file;
}

TEST_F(MediaBridgesTest, APickedPhotoOnAJavaThreadDeliversBothPathsToLuaAtTheNextUpdate) {
  Fake(ImagePicker::JavaClassName, {{"pickFromPhoto", {}}, {"pickFromCamera", {}}});
  Run("ImagePicker.PickFromPhoto(1024, 256, function(picked, scaled) Note('photo', picked, scaled) end)");
  Run("ImagePicker.PickFromCamera(800, 128, function(picked, scaled) Note('camera', picked, scaled) end)");
  // This fixture keeps the base class's way of noting, so only method names are compared, not the
  // sizes passed to the picker.
  EXPECT_THAT(calls, ElementsAre("pickFromPhoto", "pickFromCamera"));
  ASSERT_EQ(proxies.size(), 2U) << "a listener of its own for each pick";
  EXPECT_EQ(proxies[0]->InterfaceName(), "com.halcyra.android.ImagePickListener");

  // `FireFromJava` joins its thread before it returns, so the report is already queued at the next
  // line, and finding nothing heard is no matter of timing.
  FireFromJava(proxies[0], "onPick", std::string("/photos/a.jpg"), std::string("/cache/a_256.jpg"));
  EXPECT_EQ(Heard(), "") << "nothing runs on the Java thread";
  Step();
  EXPECT_EQ(Heard(), "photo /photos/a.jpg /cache/a_256.jpg");

  Run("heard = {}");
  // The second listener is fired first, and the result keeps that order. Its file object is read
  // through toString, and its null object becomes nil. The first listener answers for a second
  // time and still calls its callback, with a null text as nil and an empty text as an empty
  // string, hence the space that ends the expected text.
  FireFromJava(proxies[1], "onPick", FileObject("/dcim/b.jpg"), std::shared_ptr<JavaObject>());
  FireFromJava(proxies[0], "onPick", JavaText(), std::string(""));
  Step();
  EXPECT_EQ(Heard(), "camera /dcim/b.jpg nil|photo nil ") << "an absent path is nil, an empty one empty";
}

TEST_F(MediaBridgesTest, EachDialogButtonCallsItsOwnCallbackOnTheMainThread) {
  Fake(DialogManager::JavaClassName, {{"showMessage", {}}, {"showConfirm", {}}});
  // The confirm dialog passes a listener for each button, so three dialogs make four listeners: 0
  // is OK, 1 is Yes, 2 is No, and 3 belongs to the message without a callback.
  Run(R"(
    DialogManager.ShowMessage('Notice', 'Server full', 'OK', function() Note('ok') end)
    DialogManager.ShowConfirm('Quit?', 'Really?', 'Yes', function() Note('yes') end, 'No', function() Note('no') end)
    DialogManager.ShowMessage('Notice', 'No callback', 'OK', nil))");
  ASSERT_EQ(proxies.size(), 4U);
  EXPECT_EQ(proxies[0]->InterfaceName(), "com.halcyra.android.DialogListener");
  // Fired in another order than they were made, so a callback tied to the wrong button would show.
  // Listener 3 has nothing to call and must leave neither a note nor an error.
  FireFromJava(proxies[2], "onPick");
  FireFromJava(proxies[1], "onPick");
  FireFromJava(proxies[3], "onPick");
  FireFromJava(proxies[0], "onPick");
  Step();
  EXPECT_EQ(Heard(), "no|yes|ok");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MediaBridgesTest, APhotoLibraryAnswerCallsTheLatestCallbackOnceAndASecondAnswerNothing) {
  Fake(ImageTool::JavaClassName, {{"isPhotoPurview", ToJava(true)}, {"requestPhotoPurview", {}}, {"addToPhoto", {}}});
  // Both requests share one listener with a single place for a callback, so the second request
  // takes the place of the first one's callback before any answer comes.
  Run(R"(
    assert(ImageTool.IsPhotoPurview() == true)
    ImageTool.RequestPhotoPurview(function(ok, json) Note('purview', ok, json) end)
    ImageTool.AddToPhoto('/shots/1.png', function(ok, json) Note('added', ok, json) end))");
  ASSERT_EQ(proxies.size(), 2U);
  EXPECT_EQ(proxies[0], proxies[1]) << "one listener passed with every call";
  // Both answers arrive before the update. The first uses up the callback, and the second finds
  // none.
  FireFromJava(proxies[0], "onCallback", true, std::string(R"({"uri":"content://1"})"));
  FireFromJava(proxies[0], "onCallback", false, std::string("{}"));
  Step();
  EXPECT_EQ(Heard(), R"(added true {"uri":"content://1"})") << "the first request's callback was replaced";
}

TEST_F(MediaBridgesTest, ANetworkListenerHearsTheLastStateAtOnceThenEachReport) {
  Fake(NetWorkState::JavaClassName, {{"setListener", {}}});
  // The listener is called inside `SetNetWorkStateListener`, which is why 'first' comes before
  // 'returned' without a `Step`. The initial state is 0 with an empty message, which leaves the
  // space after the 0.
  Run(R"(
    NetWorkState.SetNetWorkStateListener(function(state, msg) Note('first', state, msg) end)
    Note('returned'))");
  EXPECT_EQ(Heard(), "first 0 |returned") << "called before the Java side hears of it, with the initial state";
  ASSERT_EQ(calls.size(), 1U);

  // The state is stored on the Java thread, while the report to Lua waits for the update. The
  // second listener is set in between, so it hears 2 at once from the stored state and again from
  // the waiting report. The first listener never hears it.
  FireFromJava(proxies[0], "onComplete", 2, std::string("WIFI"));
  Run("NetWorkState.SetNetWorkStateListener(function(state, msg) Note('second', state, msg) end)");
  Step();
  EXPECT_EQ(Heard(), "first 0 |returned|second 2 WIFI|second 2 WIFI")
      << "the report was kept at once and delivered to the listener set by the update";

  // Taking the listener away still calls setListener with the same Java listener. Later reports
  // arrive and find no callback.
  Run("heard = {} NetWorkState.SetNetWorkStateListener(nil)");
  FireFromJava(proxies[0], "onComplete", 0, std::string("NONE"));
  Step();
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(calls, ElementsAre("setListener", "setListener", "setListener")) << "on every call";
  EXPECT_EQ(proxies[0], proxies[2]);
}

TEST_F(MediaBridgesTest, TheAudioPlayerKeepsOnlyTheLatestCallbackAndCallsItPerCompletion) {
  Fake(AudioPlayer::JavaClassName, {{"setListener", {}}, {"play", {}}, {"stop", {}}});
  Run(R"(
    AudioPlayer.Play('file:///a.mp3', function() Note('first') end)
    AudioPlayer.Play('file:///b.mp3', function() Note('second') end)
    AudioPlayer.Stop())");
  EXPECT_THAT(calls, ElementsAre("setListener", "play", "play", "stop")) << "the listener is registered once";
  EXPECT_EQ(proxies[0]->InterfaceName(), "com.halcyra.android.AudioPlayerListener");
  // The callback stays in place after it is used, unlike the photo library's, so two completions
  // call it twice.
  FireFromJava(proxies[0], "onComplete");
  FireFromJava(proxies[0], "onComplete");
  Step();
  EXPECT_EQ(Heard(), "second|second");
}

TEST_F(MediaBridgesTest, TheRecorderReturnsTheJavaAnswersAndReportsToTheLatestStart) {
  Fake(AudioRecorder::JavaClassName, {{"setListener", {}},
                                      {"start", ToJava(true)},
                                      {"stop", ToJava("/rec/1.amr")},
                                      {"startRecorder", ToJava(false)},
                                      {"stopRecorder", {}}});
  // The return values are Java's immediate answers. How a recording went comes later, through the
  // callback.
  Run(R"(
    assert(AudioRecorder.Start(function(ok, err, msg) Note('start', ok, err, msg) end) == true)
    assert(AudioRecorder.Stop() == '/rec/1.amr')
    assert(AudioRecorder.StartRecorder(function(ok, err, msg) Note('recorder', ok, err, msg) end) == false)
    AudioRecorder.StopRecorder())");
  EXPECT_THAT(calls, ElementsAre("setListener", "start", "stop", "startRecorder", "stopRecorder"));
  // `Start` and `StartRecorder` share one place for a callback, so the report goes to the later of
  // the two, even though Java answered false to that call.
  FireFromJava(proxies[0], "onComplete", false, -3, std::string("busy"));
  Step();
  EXPECT_EQ(Heard(), "recorder false -3 busy");
}

TEST_F(MediaBridgesTest, VoiceChatMapsEachReportToItsOperationAndErrorsToTheLatest) {
  Fake(AudioVoCara::JavaClassName, {{"setListener", {}},
                                    {"initVocara", {}},
                                    {"voiceToText", {}},
                                    {"startRecorder", {}},
                                    {"startRecorder2", ToJava(true)},
                                    {"stopRecorder", {}},
                                    {"startPlay", {}},
                                    {"stopPlay", {}}});
  Run(R"(
    AudioVoCara.InitFeesVoice('app', 'key', 'open-9', 'srv', 1, function(...) Note('init', ...) end)
    AudioVoCara.StartRecorder()
    assert(AudioVoCara.StartRecorder2() == true)
    AudioVoCara.StopRecorder(function(...) Note('recorded', ...) end)
    AudioVoCara.SpeechToText('file-1', function(...) Note('text', ...) end)
    AudioVoCara.StartPlay('file-1', function(...) Note('play', ...) end)
    AudioVoCara.StopPlay())");
  EXPECT_THAT(calls, ElementsAre("setListener", "initVocara", "startRecorder", "startRecorder2", "stopRecorder",
                                 "voiceToText", "startPlay", "stopPlay"));
  // The one listener serves all operations, and the method called on it selects the callback.
  const std::shared_ptr<JavaProxy>& listener = proxies[0];
  FireFromJava(listener, "onInitCallback", true, std::string("ready"));
  FireFromJava(listener, "onRecorderCallback", std::string("file-1"), std::string("3s"));
  FireFromJava(listener, "onSpeechToTextCallback", std::string("file-1"), std::string("你好"));
  FireFromJava(listener, "onPlayerCallback");
  FireFromJava(listener, "onErrorCallback", std::string("-7"), std::string("init failed late"));
  Step();
  // The open id 'open-9' given at the start is put between the result and Java's message. The
  // player's report has no arguments, so zeroes fill its places. An error names no operation and
  // goes to the callback set last, here that of `StartPlay`, although its text speaks of init.
  EXPECT_EQ(Heard(),
            "init true open-9 ready|recorded true file-1 3s|text true file-1 你好|play true 0 0|"
            "play false -7 init failed late");
  // The callback of the first operation is kept after its report, and the later error does not
  // clear it.
  EXPECT_FALSE(AudioVoCaraListener::Instance().InitDelegate == nullptr);
}

TEST_F(MediaBridgesTest, CallbacksOfAnEndedStateAreSkipped) {
  Fake(AudioPlayer::JavaClassName, {{"setListener", {}}, {"play", {}}});
  Fake(DialogManager::JavaClassName, {{"showMessage", {}}});
  // Both callbacks raise an error when run, so an empty error list at the end shows that neither
  // was called.
  Run("AudioPlayer.Play('a', function() error('ended state') end)");
  Run("DialogManager.ShowMessage('t', 'm', 'OK', function() error('ended state') end)");
  // Ends the Lua state while the fake Java side still holds both listeners, so the reports below
  // arrive for callbacks whose state is gone.
  CloseLua();
  FireFromJava(proxies[0], "onComplete");
  FireFromJava(proxies[1], "onPick");
  Step();
  EXPECT_THAT(TakeErrors(), IsEmpty());
  // Called directly and not through `FireFromJava`: an exception that leaves a thread's function
  // ends the whole process, so `EXPECT_THROW` could not catch it there.
  EXPECT_THROW(proxies[0]->Call("onSomethingElse"), JavaError);
}

}  // namespace
}  // namespace Halcyra
