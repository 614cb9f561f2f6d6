/*
 * Runs the web functions of UtilVx from Lua against a local HTTP server that the fixture owns. A
 * test sets up routes or faults, starts a request with a callback made by Keep, and reads the
 * outcome through Completion, which steps the engine until the callback has written its entry into
 * `done`. What the server received, the files on disk and the error log serve as further evidence.
 */
#include "core/facade/WebCalls.h"

#include "core/Register.h"
#include "engine/base/Files.h"
#include "engine/web/WebRequest.h"
#include "server/HttpServer.h"
#include "support/lua/ScriptTest.h"

namespace Halcyra {
namespace {

using Loopback::Fault;
using Loopback::HttpResponse;
using testing::HasSubstr;

/// Scripts call the requests, and a Lua table keeps each completion as "true:text" or "false:text".
class WebCallsTest : public Testing::ScriptTest {
 protected:
  WebCallsTest() {
    RegisterCore();
    // Keep joins the text with "..", which raises an error on nil, so these tests also rely on the
    // callbacks getting a string even when there is nothing to say.
    Run("done = {}  function Keep(name) return function(ok, text) done[name] = tostring(ok) .. ':' .. text end end");
  }

  /// The completion of that name, once it has come.
  std::string Completion(const std::string& name) {
    const std::string expression = "done['" + name + "']";
    // An entry that has not been written reads as nil, hence the optional. Names must differ
    // within a test, or an earlier completion would be taken for the new one.
    EXPECT_TRUE(StepUntil([&] { return Eval<std::optional<std::string>>(expression).has_value(); })) << name;
    return Eval<std::string>(expression);
  }

  std::string Url(std::string_view path) const { return server.Url(path); }

  // As a member of the derived class, the server is destroyed before the script environment in the
  // base.
  Loopback::HttpServer server;
};

TEST_F(WebCallsTest, RequestsCompleteWithTheBodyOrFailOnAnyErrorStatus) {
  server.Route("/hello", "hi there");
  server.Route("/echo", [](const Loopback::HttpRequest& request) {
    return HttpResponse{200, request.method + " " + request.headers.at("content-type") + " " + request.body};
  });
  server.Fail("/missing", Fault::Status(404));
  server.Fail("/broken", Fault::Status(500));
  // The requests are started together and told apart only by their names, so the order in which
  // they finish does not matter.
  Run("UtilVx.RequestGet('" + Url("/hello") + "', Keep('get'))");
  Run("UtilVx.RequestGet('" + Url("/missing") + "', Keep('missing'))");
  Run("UtilVx.RequestPost('" + Url("/echo") + "', 'a=1&b=x y', Keep('post'))");
  Run("local form = Vell.WebForm.New() form:AddField('name', 'Mira') UtilVx.RequestFormPost('" + Url("/echo") +
      "', form, Keep('form'))");
  Run("UtilVx.RequestPost('" + Url("/broken") + "', 'x', Keep('broken'))");
  EXPECT_EQ(Completion("get"), "true:hi there");
  EXPECT_THAT(Completion("missing"), HasSubstr("false:"));
  // The body goes escaped as a whole, and the server sees it so.
  EXPECT_EQ(Completion("post"), "true:POST application/x-www-form-urlencoded a%3D1%26b%3Dx%20y");
  // A form keeps the "=" between name and value, unlike the plain post above, where "=" and "&"
  // are escaped along with the rest.
  EXPECT_EQ(Completion("form"), "true:POST application/x-www-form-urlencoded name=Mira");
  EXPECT_THAT(Completion("broken"), HasSubstr("false:"));

  // Without a callback a request runs all the same.
  const size_t before = server.Requests().size();
  Run("UtilVx.RequestGet('" + Url("/hello") + "')");
  EXPECT_TRUE(StepUntil([&] { return server.Requests().size() == before + 1; }));
  Step(3);
}

TEST_F(WebCallsTest, DownloadWritesTheServedBytesIntoAFolderItMakes) {
  // The length is needed because the bytes contain a null, at which a plain C string would end
  // after six. The 16 counts the 15 written bytes and the literal's closing null.
  const std::string bytes("\x89PNG\r\n\0\xFF binary", 16);
  server.Route("/asset.bin", bytes);
  const std::string path = folder.Path("data/new/deeper/asset.bin");
  Run("UtilVx.Download('" + Url("/asset.bin") + "', '" + path + "', Keep('download'))");
  // Success carries an empty text: the bytes go to the file and not to the callback.
  EXPECT_EQ(Completion("download"), "true:");
  EXPECT_EQ(Vell::Files::Read(path), bytes);
}

TEST_F(WebCallsTest, AFailedDownloadLeavesTheOldFileAndAnUnwritableOneSaysException) {
  const std::string kept = folder.Write("data/kept.bin", "old");
  server.Fail("/asset.bin", Fault::Status(404));
  Run("UtilVx.Download('" + Url("/asset.bin") + "', '" + kept + "', Keep('failed'))");
  // The error status must be noticed before the target is touched, or the old content would be
  // lost.
  EXPECT_THAT(Completion("failed"), HasSubstr("false:"));
  EXPECT_EQ(Vell::Files::Read(kept), "old");

  server.Route("/asset.bin", "new");
  // The folder exists already, because kept.bin was written into it, so no file can be created
  // under that path.
  const std::string aFolder = folder.Path("data");
  Run("UtilVx.Download('" + Url("/asset.bin") + "', '" + aFolder + "', Keep('unwritable'))");
  EXPECT_EQ(Completion("unwritable"), "false:Exception");
  const std::vector<std::string> errors = TakeErrors();
  // Exactly one error also shows that the 404 above was reported to its callback and not logged.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], HasSubstr("DownloadHelper Exception:"));
}

TEST_F(WebCallsTest, UploadPutsTheFileAndAnErrorStatusFailsIt) {
  const std::string file = folder.Write("data/report.txt", "line one\nline two");
  server.Route("/upload", [](const Loopback::HttpRequest&) { return HttpResponse{200, "stored"}; });
  // The return value says only whether the upload was started. Its outcome comes later through the
  // callback, and the server's "stored" is not passed on.
  EXPECT_TRUE(Eval<bool>("UtilVx.Upload('" + Url("/upload") + "', '" + file + "', Keep('upload'))"));
  EXPECT_EQ(Completion("upload"), "true:");
  const Loopback::HttpRequest received = server.Requests().back();
  EXPECT_EQ(received.method, "PUT");
  EXPECT_EQ(received.body, "line one\nline two");

  server.Fail("/upload", Fault::Status(500));
  // A refused upload has started as well, so it returns true here and fails only in its
  // completion.
  EXPECT_TRUE(Eval<bool>("UtilVx.Upload('" + Url("/upload") + "', '" + file + "', Keep('refused'))"));
  EXPECT_THAT(Completion("refused"), HasSubstr("false:"));

  // A missing file fails at once: the call returns false, one error is logged, and the callback is
  // never called. The five steps below give a late call the chance to show itself.
  EXPECT_FALSE(Eval<bool>("UtilVx.Upload('" + Url("/upload") + "', '" + folder.Path("none") + "', Keep('none'))"));
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], HasSubstr("Upload Exception:"));
  Step(5);
  EXPECT_FALSE(Eval<std::optional<std::string>>("done.none").has_value());
}

TEST_F(WebCallsTest, ScriptsAskARequestHowItEndedAndHowMuchArrived) {
  server.Route("/ten", "0123456789");
  server.Fail("/gone", Fault::Status(410));
  Run("ten = Vell.WebRequest.Get('" + Url("/ten") + "'):Send()  gone = Vell.WebRequest.Get('" + Url("/gone") +
      "'):Send()");
  EXPECT_TRUE(StepUntil([&] { return Eval<bool>("ten.IsDone and gone.IsDone"); }));
  EXPECT_EQ(Eval<double>("ten:GetByteDownloads()"), 10);
  // An answer with status 410 is an HTTP error but not a network error, since the server was
  // reached.
  EXPECT_FALSE(Eval<bool>("UtilVx.isHttpError(ten) or UtilVx.isNetworkError(ten)"));
  EXPECT_TRUE(Eval<bool>("UtilVx.isHttpError(gone)"));
  EXPECT_FALSE(Eval<bool>("UtilVx.isNetworkError(gone)"));
}

}  // namespace
}  // namespace Halcyra
