#include "platform/framework/FileStream.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

#include "tests/support/Expect.h"
#include "tests/support/TemporaryFolder.h"

namespace zerith {
namespace {

namespace fs = std::filesystem;

void Replace(const fs::path& AFile, std::string_view AText) {
  ReplaceFile(AFile, [&](TStream& AStream) { AStream.Write(TBytes(AText.begin(), AText.end())); });
}

std::string Content(const fs::path& AFile) { return (std::ostringstream() << std::ifstream(AFile).rdbuf()).str(); }

class ReplaceFileTest : public testing::Test {
 protected:
  ReplaceFileTest() { Replace(FFile, "old"); }

  void ExpectOnlyTheOldFile() const {
    EXPECT_EQ(Content(FFile), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(FFolder.Path()), {}), 1);
  }

  TTemporaryFolder FFolder;
  fs::path FFile = FFolder / "model";
};

TEST_F(ReplaceFileTest, KeepsTheOldFileWhenTheWriterThrows) {
  const auto writeHalf = [](TStream& AStream) {
    AStream.Write(TBytes(10));
    throw std::logic_error("halfway");
  };
  EXPECT_THROW(ReplaceFile(FFile, writeHalf), std::logic_error);
  ExpectOnlyTheOldFile();
}

TEST_F(ReplaceFileTest, KeepsTheOldFileWhenSpaceRunsOut) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{8, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  auto outcome = std::async(std::launch::deferred, Replace, FFile, "more than eight bytes");
  outcome.wait();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_THROW(outcome.get(), EWriteError);
  ExpectOnlyTheOldFile();
}

TEST_F(ReplaceFileTest, KeepsPermissionsAndFollowsLinks) {
  const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(FFile, permissions);
  fs::create_symlink("model", FFolder / "link");
  fs::create_symlink("absent", FFolder / "dangling");

  Replace(FFolder / "link", "new");
  Replace(FFolder / "dangling", "first");

  EXPECT_TRUE(fs::is_symlink(FFolder / "link"));
  EXPECT_EQ(Content(FFile), "new");
  EXPECT_EQ(fs::status(FFile).permissions(), permissions);
  EXPECT_EQ(Content(FFolder / "absent"), "first");
}

TEST_F(ReplaceFileTest, WritesPipesAndDevicesDirectly) {
  const fs::path pipe = FFolder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto received = std::async(std::launch::async, Content, pipe);
  Replace(pipe, "through");
  EXPECT_EQ(received.get(), "through");
  ASSERT_TRUE(fs::is_fifo(pipe));

  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> nameless(std::tmpfile(), std::fclose);
  const fs::path descriptor = Text("/dev/fd/", fileno(nameless.get()));
  Replace(descriptor, "kept");
  EXPECT_EQ(Content(descriptor), "kept");

  EXPECT_THROW_WITH(Replace("/dev/full", "lost"), EWriteError, "/dev/full");
}

TEST_F(ReplaceFileTest, ReportsPathsThatCannotBeUsed) {
  for (const fs::path& path : {FFolder / "absent" / "model", FFolder.Path(), fs::path()}) {
    EXPECT_THROW(Replace(path, "x"), EFCreateError) << path;
    EXPECT_THROW(TFileStream(path, fmOpenRead), EFOpenError) << path;
  }
  ExpectOnlyTheOldFile();
}

}  // namespace
}  // namespace zerith
