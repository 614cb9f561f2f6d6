/*
 * Checks FileStream by comparing what a stream was told with what the file on disk then holds. One
 * test runs each file mode over a missing or an existing file, one follows bytes through the
 * buffer, and one matches the messages of misuse. Files are read back through Files, beside the
 * stream, which is how bytes still waiting in the buffer become visible as missing.
 */
#include "engine/base/FileStream.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/base/Error.h"
#include "support/TempFolder.h"

namespace Vell {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes "new" through a stream opened in the mode, and gives what the file then holds; "-" when it was refused.
std::string AfterWriting(FileMode mode, const std::optional<std::string>& before) {
  const Testing::TempFolder folder;
  const std::string path = folder.Path("file");
  if (before) Files::Write(path, *before);
  try {
    // The stream lives only inside the try block, so its destructor has written the buffered bytes
    // before the file is read back below.
    FileStream stream(path, mode, FileAccess::Write);
    stream.Write(std::string_view("new"), 0, 3);
  } catch (const Error&) {
    return "-";
  }
  return Files::Read(path);
}

TEST(FileStream, EachModeFindsOrMakesItsFile) {
  struct Case {
    FileMode mode;
    std::optional<std::string> before;
    const char* after;
  };
  // The old text is one letter longer than the new, which tells the modes apart: Open and
  // OpenOrCreate write over the start and leave "new!", while Create and Truncate empty the file
  // first and leave "new".
  const Case cases[] = {
      {FileMode::CreateNew, std::nullopt, "new"}, {FileMode::CreateNew, "old!", "-"},
      {FileMode::Create, "old!", "new"},          {FileMode::Open, std::nullopt, "-"},
      {FileMode::Open, "old!", "new!"},           {FileMode::OpenOrCreate, std::nullopt, "new"},
      {FileMode::OpenOrCreate, "old!", "new!"},   {FileMode::Truncate, "old!", "new"},
      {FileMode::Truncate, std::nullopt, "-"},    {FileMode::Append, "old!", "old!new"},
      {FileMode::Append, std::nullopt, "new"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(AfterWriting(each.mode, each.before), each.after)
        << static_cast<int>(each.mode) << " over " << each.before.value_or("nothing");
  }
}

TEST(FileStream, WritesWaitInTheBufferUntilItFillsOrAReadComes) {
  const Testing::TempFolder folder;
  const std::string path = folder.Path("file");
  // The buffer holds four bytes, so the three written next stay in it. Position counts them all
  // the same.
  FileStream stream(path, FileMode::Create, FileAccess::ReadWrite, FileShare::None, 4);
  stream.Write(std::string_view("abc"), 0, 3);
  EXPECT_EQ(Files::Read(path), "");
  EXPECT_EQ(stream.Position(), 3);
  stream.Write(std::string_view("-defg"), 1, 4);  // As much as the buffer holds: it goes at once.
  // The waiting "abc" must go out before the newer bytes. Those start at offset 1, so the dash is
  // not among them.
  EXPECT_EQ(Files::Read(path), "abcdefg");
  stream.Write(std::string_view("x"), 0, 1);
  std::string read = "..";
  EXPECT_EQ(stream.Read(read, 0, 2), 0);  // At the end, once the "x" is written.
  EXPECT_EQ(Files::Read(path), "abcdefgx");
  EXPECT_EQ(stream.Length(), 8);

  // A buffer size of 0 is allowed and means that even a single byte goes straight to the file.
  FileStream unbuffered(folder.Path("other"), FileMode::Create, FileAccess::Write, FileShare::Read, 0);
  unbuffered.Write(std::string_view("a"), 0, 1);
  EXPECT_EQ(Files::Read(folder.Path("other")), "a");
}

TEST(FileStream, MisuseIsAnErrorThatNamesIt) {
  const Testing::TempFolder folder;
  const std::string path = folder.Write("file", "abc");
  FileStream reader(path, FileMode::Open, FileAccess::Read);
  FileStream writer(folder.Path("other"), FileMode::Create, FileAccess::Write);
  std::string array = "...";
  // Each call is paired with a part of its message. Two bytes from index 2 on would need an array
  // of four, and this one has three. The cases run in order, and the one that closes the writer
  // stands last because an earlier one needs it open.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { reader.Write(array, 0, 1); }, "was not opened for it"},
      {[&] { writer.Read(array, 0, 1); }, "was not opened for it"},
      {[&] { reader.Read(array, 2, 2); }, "2 bytes from 2 on do not lie inside an array of 3"},
      {[&] { reader.Read(array, -1, 1); }, "do not lie inside"},
      {[&] { FileStream(path, FileMode::Create, FileAccess::Read); }, "must be written to"},
      {[&] { FileStream(path, FileMode::Append, FileAccess::ReadWrite); }, "only written"},
      {[&] { FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read, -1); }, "cannot have -1 bytes"},
      {[&] { FileStream(folder.Path("none"), FileMode::Open); }, "Cannot open"},
      {[&] {
         writer.Close();
         writer.Write(array, 0, 1);
       },
       "the stream is closed"},
  };
  for (const auto& [call, error] : cases) EXPECT_THAT(call, ThrowsMessage<Error>(HasSubstr(error))) << error;
  // One refused call asked to create this very path with read access, so the refusal must come
  // before the file is emptied.
  EXPECT_EQ(Files::Read(path), "abc");
}

}  // namespace
}  // namespace Vell
