/*
 * Sends web requests to a loopback server owned by the fixture and checks their results, bytes and
 * errors. A test gives the server an answer with Route, or a fault on the same path with Fail;
 * Finish then sends a request and steps the engine until it is done. A body ends up in the request
 * itself or, through Streamed, in the fixture's recorder, which keeps its contents from one
 * request to the next. Failures on the way come back as a result and a text, while misuse such as
 * sending twice throws.
 */
#include "engine/web/WebRequest.h"

#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/web/WebForm.h"
#include "server/HttpServer.h"
#include "server/Listener.h"
#include "support/EngineTest.h"
#include "support/StallingLookup.h"

namespace Vell {
namespace {

using Loopback::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps what it is given, and takes only `room` bytes a frame.
struct Recorder : DownloadHandler {
  void ReceiveContentLength(uint64_t length) override { announced = length; }
  // Tells the request how much may be delivered now; the rest waits for later frames. The default
  // of SIZE_MAX sets no bound.
  size_t Room() const override { return room; }
  bool ReceiveData(std::string_view piece) override {
    // Stored before `accept` decides, so a refused piece still counts in `bytes`.
    bytes += piece;
    return accept();
  }
  void CompleteContent() override { endings.emplace_back("complete"); }
  void FailContent() override { endings.emplace_back("fail"); }

  size_t room = SIZE_MAX;
  Callback<bool()> accept = [] { return true; };
  uint64_t announced = 0;
  std::string bytes;
  std::vector<std::string> endings;
};

// Seeded with the size, so equal sizes give equal bytes. One byte in 61 is random and the rest
// stay zero, which keeps megabytes cheap. As 61 shares no factor with a power of two, a lost or
// displaced block of such a size shifts the pattern.
std::string Noise(size_t size) {
  RandomSource source(size);
  std::string bytes(size, '\0');
  for (size_t index = 0; index < size; index += 61) bytes[index] = static_cast<char>(source.NextBits());
  return bytes;
}

class WebRequestTest : public Testing::EngineTest {
 protected:
  std::shared_ptr<WebRequest> Finish(const std::shared_ptr<WebRequest>& request) {
    request->Send();
    // An ASSERT cannot stand here, since it returns without a value. A request that does not
    // finish is therefore noted as a failure and still returned.
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
  }

  // Left unsent, so that the caller can pass it to Finish or send it and watch it frame by frame.
  std::shared_ptr<WebRequest> Streamed(std::string_view path) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url(path));
    request->SetDownloadHandler(recorder);
    return request;
  }

  Loopback::HttpServer server;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(WebRequestTest, GetFollowsRedirectionsAndReportsTheFinalAnswer) {
  server.Route("/old", [](const auto&) { return Loopback::HttpResponse{302, "moved", {{"Location", "/new"}}}; });
  server.Route("/new", [](const auto&) { return Loopback::HttpResponse{200, "\xEF\xBB\xBFhi", {{"X-Kind", "new"}}}; });
  const auto request = Finish(WebRequest::Get(server.Url("/old")));
  EXPECT_EQ(request->Result(), WebResult::Success);
  EXPECT_EQ(request->Status(), 200);
  // Text leaves out the leading UTF-8 byte order mark, while the count of downloaded bytes
  // includes it: 3 + 2 = 5.
  EXPECT_EQ(request->Text(), "hi");
  EXPECT_EQ(request->DownloadedBytes(), 5U);
  // Header names match whatever their case, and those of the redirection itself do not carry over
  // to the final answer.
  EXPECT_EQ(request->ResponseHeader("x-kind"), "new");
  EXPECT_EQ(request->ResponseHeader("Location"), std::nullopt);
  EXPECT_THROW(request->Send(), Error);
}

TEST_F(WebRequestTest, BodiesArriveAsTheyWereGiven) {
  server.Route("/in", "ok");
  const std::string url = server.Url("/in");
  const std::string large = Noise(300000);
  WebForm form;
  form.AddField("a b", "1&2=é");
  form.AddField("c", "");
  // The length of 3 is spelled out because a string built from the literal alone would end at its
  // zero byte. The empty body checks that a POST without content still goes out as a POST.
  const std::tuple<std::shared_ptr<WebRequest>, std::string, std::string> cases[] = {
      {WebRequest::Post(url, std::string("a\0b", 3)), "POST", std::string("a\0b", 3)},
      {WebRequest::Post(url, ""), "POST", ""},
      {WebRequest::PostForm(url, form), "POST", "a%20b=1%262%3D%C3%A9&c="},
      {WebRequest::Put(url, "bytes"), "PUT", "bytes"},
      {WebRequest::PutFile(url, folder.Write("up", large)), "PUT", large}};
  for (const auto& [request, method, body] : cases) {
    EXPECT_EQ(Finish(request)->Text(), "ok") << request->Error();
    EXPECT_EQ(server.Requests().back().method, method);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print 300000 bytes.
    EXPECT_TRUE(server.Requests().back().body == body) << method;
  }
  // The %26 decodes to &, while %zz and the lone % at the end are no valid escapes and stay as
  // they are.
  EXPECT_EQ(WebRequest::Unescape("a+b%26%zz%"), "a b&%zz%");
}

TEST_F(WebRequestTest, AFormWithAFileGoesInParts) {
  server.Route("/in", "ok");
  WebForm form;
  form.AddField("who", "me");
  form.AddBinaryData("shot", "PNG", "a\"\r\n.png", "image/png");
  Finish(WebRequest::PostForm(server.Url("/in"), form));
  Loopback::HttpRequest seen = server.Requests().back();
  const std::string type = seen.headers["content-type"];
  ASSERT_TRUE(type.starts_with("multipart/form-data; boundary="));
  // The request chooses the boundary, so it is taken from the header it sent. Quote and line break
  // in the file name go out as %22, %0D and %0A; left raw, they would end the name or the header
  // line early.
  EXPECT_EQ(seen.body,
            fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"who\"\r\n\r\nme\r\n"
                        "--{0}\r\nContent-Disposition: form-data; name=\"shot\"; filename=\"a%22%0D%0A.png\"\r\n"
                        "Content-Type: image/png\r\n\r\nPNG\r\n--{0}--\r\n",
                        type.substr(type.find('=') + 1)));
  // Here too a line break would start a header of its own; the value is refused when it is set,
  // before anything is sent.
  EXPECT_THROW(WebRequest::Get("")->SetHeader("A", "b\r\nC: d"), Error);
}

TEST_F(WebRequestTest, AnErrorStatusIsToldApartFromABrokenAnswer) {
  server.Route("/file", std::string(1000, 'x'));
  // A 404 or 500 is a complete answer with bad news, whereas 999 of 1000 bytes is a broken one.
  // Slow delivery alone is no error.
  const std::pair<Fault, WebResult> cases[] = {{Fault::Status(404), WebResult::ProtocolError},
                                               {Fault::Status(500), WebResult::ProtocolError},
                                               {Fault::CutAfter(0), WebResult::ConnectionError},
                                               {Fault::CutAfter(999), WebResult::ConnectionError},
                                               {Fault::ResetAfter(10), WebResult::ConnectionError},
                                               {Fault::Garbage(), WebResult::ConnectionError},
                                               {Fault::Trickle(), WebResult::Success}};
  for (const auto& [fault, expected] : cases) {
    server.Fail("/file", fault);
    const auto request = Finish(WebRequest::Get(server.Url("/file")));
    EXPECT_EQ(request->Result(), expected) << static_cast<int>(fault.kind) << ": " << request->Error();
    EXPECT_EQ(request->Error().empty(), expected == WebResult::Success);
  }
}

TEST_F(WebRequestTest, BadAddressesFailWithoutThrowing) {
  const Loopback::RefusingPort refusing;
  const std::string secret = "file://" + folder.Write("secret", "kept");
  // An answer over HTTP must not lead on to a local file, although the same address works when
  // asked for directly, as at the end of this test.
  server.Route("/trap", [&](const auto&) { return Loopback::HttpResponse{302, "", {{"Location", secret}}}; });
  // Covers, in turn, no address, no scheme, an unsupported scheme, a port that refuses, a missing
  // file, a redirection to a file, a PUT to a file and a missing file to upload.
  for (const auto& request :
       {WebRequest::Get(""), WebRequest::Get("/file_info.txt"), WebRequest::Get("gopher://127.0.0.1/"),
        WebRequest::Get(fmt::format("http://127.0.0.1:{}/", refusing.Port())), WebRequest::Get(secret + "-missing"),
        WebRequest::Get(server.Url("/trap")), WebRequest::Put(secret, "overwritten"),
        WebRequest::PutFile(server.Url("/"), folder.Path("missing"))}) {
    EXPECT_TRUE(Finish(request)->IsNetworkError()) << request->Url();
    EXPECT_NE(request->Error(), "");
  }
  // The content also proves that the PUT above did not overwrite the file.
  const auto file = Finish(WebRequest::Get(secret));
  EXPECT_EQ(file->Text(), "kept");
  EXPECT_EQ(file->Status(), 200);
}

/// A body that would grow without end, or that is longer than allowed, fails its request and leaves no bytes; a
/// handler's body is the handler's to bound.
TEST_F(WebRequestTest, AnAnswerLongerThanItsBoundFailsAndKeepsNothing) {
  server.Route("/endless", "");
  server.Fail("/endless", Fault::Endless());
  const auto endless = WebRequest::Get(server.Url("/endless"));
  // This is the 1048576 named in the message. The count of downloaded bytes may pass it by up to
  // 65536, which leaves room for the piece that crosses the limit.
  endless->SetBodyLimit(1 << 20);
  EXPECT_THAT(Finish(endless)->Error(), HasSubstr("longer than the 1048576 bytes allowed"));
  EXPECT_TRUE(endless->IsNetworkError());
  EXPECT_EQ(endless->Bytes(), "");
  EXPECT_LE(endless->DownloadedBytes(), (1U << 20) + 65536U);

  // Bounds requests that set no limit of their own, and the bound is inclusive: 1000 bytes fit,
  // 1001 do not.
  Settings::Set("webBodyLimit", 1000);
  server.Route("/fits", std::string(1000, 'x'));
  server.Route("/long", std::string(1001, 'x'));
  EXPECT_EQ(Finish(WebRequest::Get(server.Url("/fits")))->Bytes().size(), 1000U);
  const auto announced = Finish(WebRequest::Get(server.Url("/long")));
  EXPECT_THAT(announced->Error(), HasSubstr("longer than the 1000 bytes allowed"));
  EXPECT_EQ(announced->Bytes(), "");
  // An overrun is logged as well as reported by the request, and the log names the address.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/endless is longer"), HasSubstr("/long is longer")));

  EXPECT_EQ(Finish(Streamed("/long"))->Error(), "");
  EXPECT_EQ(recorder->bytes.size(), 1001U);
  const auto unbounded = WebRequest::Get(server.Url("/long"));
  // Zero lifts the bound for this one request, while the setting of 1000 still stands.
  unbounded->SetBodyLimit(0);
  EXPECT_EQ(Finish(unbounded)->Bytes().size(), 1001U);
}

TEST_F(WebRequestTest, ASilentServerTimesOut) {
  server.Route("/file", "abcdef");
  // The fault is set for three uses, one for each request to this path below; they get 3 of the 6
  // bytes and then nothing more.
  server.Fail("/file", Fault::StallAfter(3), 3);
  const auto stalled = WebRequest::Get(server.Url("/file"));
  stalled->SetStallTimeout(0.1F);
  EXPECT_EQ(Finish(stalled)->Error(), "Request timeout");
  const auto slow = WebRequest::Get(server.Url("/file"));
  slow->SetTimeout(0.1F);
  EXPECT_EQ(Finish(slow)->Error(), "Request timeout");
  // Waits within the call, without a Step from the test, and ends with the same message as the two
  // settings above.
  EXPECT_EQ(WebRequest::GetBlocking(server.Url("/file"), 0.1F)->Error(), "Request timeout");

  server.Route("/sound", "abcdef");
  EXPECT_EQ(WebRequest::GetBlocking(server.Url("/sound"), 20)->Text(), "abcdef");
}

TEST_F(WebRequestTest, ProgressShowsWhileTheFramesGoOn) {
  server.Route("/file", std::string(1000, 'x'));
  server.Fail("/file", Fault::StallAfter(250));
  const auto request = WebRequest::Get(server.Url("/file"))->Send();
  ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() == 250; }));
  // That is 250 of the announced 1000 bytes. The server holds back the rest until Resume, so the
  // value cannot move on before it is read.
  EXPECT_FLOAT_EQ(request->Progress(), 0.25F);
  EXPECT_FALSE(request->IsDone());
  server.Resume();
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  EXPECT_EQ(request->Bytes().size(), 1000U);
}

TEST_F(WebRequestTest, AHandlerGetsALargeBodyAtItsOwnPace) {
  const std::string body = Noise(9 << 20);
  server.Route("/file", body);
  recorder->room = 300000;
  const auto request = Streamed("/file")->Send();
  size_t before = 0;
  ASSERT_TRUE(StepUntil([&] {
    // Checked between frames: exchange stores the new size and returns the old, so the difference
    // is what came in since the last check. At 300000 a frame, the 9437184 bytes need at least 32
    // frames.
    EXPECT_LE(recorder->bytes.size() - std::exchange(before, recorder->bytes.size()), recorder->room);
    return request->IsDone();
  }));
  EXPECT_EQ(recorder->announced, body.size());
  // Comparing digests keeps the output short if nine megabytes differ.
  EXPECT_EQ(Md5::Of(recorder->bytes), Md5::Of(body));
  EXPECT_THAT(recorder->endings, ElementsAre("complete"));
  // The handler took the body, so the request holds no second copy.
  EXPECT_EQ(request->Bytes(), "");
}

TEST_F(WebRequestTest, AHandlerThatRefusesOrThrowsEndsItsRequest) {
  server.Route("/file", Noise(1 << 20));
  recorder->accept = [] { return false; };
  EXPECT_TRUE(Finish(Streamed("/file"))->IsNetworkError());
  // Refusing the first piece ends the request, so what was kept is at most one piece of 65536
  // bytes.
  EXPECT_LE(recorder->bytes.size(), 65536U);
  recorder->accept = []() -> bool { throw Error("disk on fire"); };
  EXPECT_EQ(Finish(Streamed("/file"))->Error(), "disk on fire");
  // The exception does not escape from the frame: its text becomes the request's error and is
  // logged once. The plain refusal before it logged nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk on fire")));
  // Both requests end with one call to FailContent and none to CompleteContent.
  EXPECT_THAT(recorder->endings, ElementsAre("fail", "fail"));
}

TEST_F(WebRequestTest, AnErrorPageNeverReachesTheHandler) {
  server.Route("/gone", [](const auto&) { return Loopback::HttpResponse{410, "sorry"}; });
  // With an error status the body goes to the request's own text, even though a handler is set; a
  // handler writing a file would otherwise store the error page.
  EXPECT_EQ(Finish(Streamed("/gone"))->Text(), "sorry");
  EXPECT_EQ(recorder->bytes, "");
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndADroppedRequestRunsOn) {
  server.Route("/file", "abc");
  server.Fail("/file", Fault::Silence(), 2);
  const auto aborted = WebRequest::Get(server.Url("/file"))->Send();
  WebRequest::Get(server.Url("/file"))->Send();  // Still under way when the engine ends.
  // Both requests must have reached the server first, so that the abort meets one that is really
  // under way.
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
  aborted->Abort();
  // No Step comes in between, so Abort has to finish the request before it returns.
  EXPECT_TRUE(aborted->IsDone());
  EXPECT_TRUE(aborted->IsNetworkError());
}

TEST_F(WebRequestTest, AHostWhoseLookupNeverAnswersHoldsUpNeitherAnAbortNorTheEngineEnd) {
  // Declared first, so that it outlasts the request held below.
  const Testing::StallingLookup stall;
  const auto aborted = WebRequest::Get("http://site.stall.test/file")->Send();
  // Without this wait the abort might come before the lookup had begun and would show nothing
  // about it.
  ASSERT_TRUE(stall.AwaitStalled());
  aborted->Abort();
  EXPECT_TRUE(aborted->IsDone());
  WebRequest::Get("http://other.stall.test/file")->Send();
  Step();
  // Ends the engine while the second lookup is still stuck. The check below then finds it still
  // stalled, which it could not be if the end had waited for it.
  Renew();
  EXPECT_TRUE(stall.Stalled()) << "the engine's end waited for the lookup";
}

}  // namespace
}  // namespace Vell
