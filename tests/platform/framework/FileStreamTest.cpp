#include "platform/framework/FileStream.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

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

using TAccessList = std::vector<std::uint32_t>;
constexpr const char* kAccess = "system.posix_acl_access";

// A version, then rights, kind and id of the owner, one more user, the group, the mask and the others.
TAccessList ListWhereTheGroupHas(std::uint32_t ARights) {
  return {2, 0x60001, ~0U, 0x60002, getuid(), ARights << 16 | 0x4, ~0U, 0x60010, ~0U, 0x20, ~0U};
}

bool SetList(const fs::path& AFile, const char* AKind, const TAccessList& AList) {
  return setxattr(AFile.c_str(), AKind, AList.data(), std::span(AList).size_bytes(), 0) == 0;
}

TAccessList ListOf(const fs::path& AFile) {
  TAccessList list(ListWhereTheGroupHas(0).size());
  return getxattr(AFile.c_str(), kAccess, list.data(), std::span(list).size_bytes()) < 0 ? TAccessList() : list;
}

TEST_F(ReplaceFileTest, KeepsTheAccessControlListOrTheLackOfOne) {
  if (!SetList(FFolder.Path(), "system.posix_acl_default", ListWhereTheGroupHas(6))) {
    GTEST_SKIP() << "The file system has no access control lists";
  }
  Replace(FFile, "without");
  EXPECT_THAT(ListOf(FFile), IsEmpty());

  ASSERT_TRUE(SetList(FFile, kAccess, ListWhereTheGroupHas(0)));
  Replace(FFile, "with");
  EXPECT_EQ(ListOf(FFile), ListWhereTheGroupHas(0));
}

TEST_F(ReplaceFileTest, GivesNoOtherGroupTheOldGroupsRights) {
  constexpr uid_t kUser = 1234;
  const auto giveAway = [&] { return chown(FFile.c_str(), kUser, 4321) == 0; };
  const auto replaceAsUser = [&] {
    ASSERT_EQ(seteuid(kUser), 0);
    EXPECT_NO_THROW(Replace(FFile, "new"));
    ASSERT_EQ(seteuid(0), 0);
  };
  if (!giveAway()) GTEST_SKIP() << "Only root can give a file away";
  fs::permissions(FFolder.Path(), fs::perms::all);
  fs::permissions(FFile, fs::perms(0664));
  replaceAsUser();
  EXPECT_EQ(fs::status(FFile).permissions(), fs::perms(0644));

  ASSERT_TRUE(giveAway());
  if (!SetList(FFile, kAccess, ListWhereTheGroupHas(4))) GTEST_SKIP() << "The file system has no access control lists";
  replaceAsUser();
  EXPECT_EQ(ListOf(FFile), ListWhereTheGroupHas(0));
}

TEST_F(ReplaceFileTest, FollowsNoLinkThatTheSystemRefusesToFollow) {
  // Each step takes two links, so the system gives up although the chain itself is short enough.
  fs::create_symlink(".", FFolder / "here");
  fs::path name = FFile.filename();
  for (int step = 0; step < 25; ++step) {
    fs::create_symlink(FFolder / "here" / name, FFolder / Text(step));
    name = Text(step);
  }
  EXPECT_THROW(Replace(FFolder / name, "new"), EFCreateError);
  EXPECT_EQ(Content(FFile), "old");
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
