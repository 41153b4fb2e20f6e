#include "platform/framework/FileStream.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <linux/posix_acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

namespace zerith {
namespace {

namespace fs = std::filesystem;

using TFileStatus = struct stat;

constexpr const char* kAccessList = "system.posix_acl_access";

template <class E>
[[noreturn]] void ThrowFileError(std::string_view AVerb, const fs::path& AFileName, int ACode = errno) {
  throw E(Text("Cannot ", AVerb, " file \"", AFileName.string(), "\": ", std::generic_category().message(ACode)));
}

// Nothing for a missing file. Any other failure throws: it may be the system's refusal to follow a link.
std::optional<TFileStatus> StatusOf(const fs::path& AFileName) {
  TFileStatus status{};
  if (stat(AFileName.c_str(), &status) == 0) return status;
  if (errno != ENOENT) ThrowFileError<EFCreateError>("create", AFileName);
  return std::nullopt;
}

// The file's access control list as the system stores it; empty if it has none.
TBytes AccessListOf(const fs::path& AFileName) {
  TBytes list(XATTR_SIZE_MAX);
  const ssize_t size = getxattr(AFileName.c_str(), kAccessList, list.data(), list.size());
  if (size < 0 && errno != ENODATA && errno != ENOTSUP && errno != ENOENT) {
    ThrowFileError<EWriteError>("read the permissions of", AFileName);
  }
  list.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
  return list;
}

// An empty list removes any that the file has inherited from its folder.
bool SetAccessList(int AFile, const TBytes& AList) {
  if (!AList.empty()) return fsetxattr(AFile, kAccessList, AList.data(), AList.size(), 0) == 0;
  return fremovexattr(AFile, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Leaves the owning group no right that the others lack. With a list the mode's group bits are only a mask, and the
// group has an entry there: after 4 bytes of version, each has 8, with its kind first and its rights in the third.
void LimitGroup(mode_t& AMode, TBytes& AList) {
  const auto others = static_cast<std::uint8_t>(AMode & S_IRWXO);
  if (AList.empty()) AMode &= 07707U | mode_t{others} << 3;
  for (std::size_t entry = 4; entry < AList.size(); entry += 8) {
    if (AList[entry] == ACL_GROUP_OBJ) AList[entry + 2] &= others;
  }
}

// Unlike fs::canonical, this also follows a link whose target does not exist yet.
fs::path FollowLinks(const fs::path& AFileName) {
  constexpr int kMaxLinks = 40;
  fs::path name = AFileName;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code noLink;
    const fs::path target = fs::read_symlink(name, noLink);
    if (noLink) return name;
    name = name.parent_path() / target;
  }
  ThrowFileError<EFCreateError>("create", AFileName, ELOOP);
}

// Whether there is a file that a rename could not replace: a device, a pipe, or an open file that has lost its name.
bool IsBeyondRenaming(const fs::path& AFileName) {
  const auto status = StatusOf(AFileName);
  std::error_code unknown;
  return status && (!S_ISREG(status->st_mode) || !fs::equivalent(AFileName, FollowLinks(AFileName), unknown));
}

// Makes a rename last. The file is whole under one name or the other either way, so a failure is no error.
void SyncFolderOf(const fs::path& AFileName) {
  const int folder = open((AFileName.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

/// A new file beside a target, which it either replaces on Commit or leaves alone by vanishing.
class TReplacementFile : public TObject {
 public:
  explicit TReplacementFile(const fs::path& AFileName)
      : FTarget(FollowLinks(AFileName)), FReplaced(StatusOf(FTarget)), FStream(AFileName, Create()) {}

  ~TReplacementFile() override {
    if (!FCommitted) unlink(FName.c_str());
  }

  TStream& Stream() { return FStream; }

  void Commit() {
    const int file = fileno(FStream.OpenFile());
    TakeOverAccess(file);
    if (fsync(file) != 0) ThrowFileError<EWriteError>("write", FTarget);
    FStream.Close();
    if (rename(FName.c_str(), FTarget.c_str()) != 0) ThrowFileError<EWriteError>("replace", FTarget);
    FCommitted = true;
    SyncFolderOf(FTarget);
  }

 private:
  TFileStream::TFile Create() {
    // A rename would get round the old file's write protection.
    if (faccessat(AT_FDCWD, FTarget.c_str(), W_OK, AT_EACCESS) != 0 && (errno != ENOENT || FTarget.empty())) {
      ThrowFileError<EFCreateError>("create", FTarget);
    }
    const int file = OpenUnusedName();
    if (std::FILE* stream = fdopen(file, "wb")) return {stream, std::fclose};
    close(file);
    unlink(FName.c_str());
    ThrowFileError<EFCreateError>("create", FTarget, ENOMEM);
  }

  int OpenUnusedName() {
    static std::atomic<unsigned> serial = 0;
    // The successor of a file stays private until it has that file's permissions.
    const mode_t permissions = FReplaced ? 0600 : 0666;
    for (;;) {
      FName = FTarget.parent_path() / Text(".saving-", getpid(), "-", serial++);
      const int file = open(FName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
      if (file >= 0) return file;
      if (errno != EEXIST) ThrowFileError<EFCreateError>("create", FTarget);
    }
  }

  void TakeOverAccess(int AFile) const {
    if (!FReplaced) return;
    mode_t mode = FReplaced->st_mode & 07777;
    TBytes list = AccessListOf(FTarget);
    // Only a privileged process may give a file away; a member of the group can at least keep the group.
    if (fchown(AFile, FReplaced->st_uid, FReplaced->st_gid) != 0 &&
        fchown(AFile, static_cast<uid_t>(-1), FReplaced->st_gid) != 0) {
      LimitGroup(mode, list);
    }
    if (!SetAccessList(AFile, list) || fchmod(AFile, mode) != 0) {
      ThrowFileError<EWriteError>("set the permissions of", FTarget);
    }
  }

  fs::path FTarget;
  fs::path FName;
  std::optional<TFileStatus> FReplaced;
  bool FCommitted = false;
  TFileStream FStream;
};

TFileStream::TFileStream(fs::path AFileName, TFile AFile) : FFileName(std::move(AFileName)), FFile(std::move(AFile)) {}

TFileStream::TFileStream(const fs::path& AFileName, TFileMode AMode)
    : FFileName(AFileName), FFile(std::fopen(AFileName.c_str(), AMode == fmCreate ? "wbe" : "rbe"), std::fclose) {
  if (!FFile && AMode == fmCreate) ThrowFileError<EFCreateError>("create", AFileName);
  if (!FFile) ThrowFileError<EFOpenError>("open", AFileName);
  if (std::error_code unknown; fs::is_directory(AFileName, unknown)) {
    ThrowFileError<EFOpenError>("open", AFileName, EISDIR);
  }
}

std::FILE* TFileStream::OpenFile() const {
  if (!FFile) Fail<EInvalidOperation>(*this, "\"", FFileName.string(), "\" has been closed");
  return FFile.get();
}

std::size_t TFileStream::Read(std::span<std::uint8_t> ABuffer) {
  if (ABuffer.empty()) return 0;
  const std::size_t count = std::fread(ABuffer.data(), 1, ABuffer.size(), OpenFile());
  if (count < ABuffer.size() && std::ferror(OpenFile())) ThrowFileError<EReadError>("read", FFileName);
  return count;
}

void TFileStream::Write(std::span<const std::uint8_t> ABytes) {
  while (!ABytes.empty()) {
    const ssize_t count = write(fileno(OpenFile()), ABytes.data(), ABytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) ThrowFileError<EWriteError>("write", FFileName, count < 0 ? errno : ENOSPC);
    ABytes = ABytes.subspan(static_cast<std::size_t>(count));
  }
}

void TFileStream::Close() {
  if (FFile && std::fclose(FFile.release()) != 0) ThrowFileError<EWriteError>("close", FFileName);
}

void ReplaceFile(const fs::path& AFileName, const std::function<void(TStream&)>& AWrite) {
  if (IsBeyondRenaming(AFileName)) {
    TFileStream device(AFileName, fmCreate);
    AWrite(device);
    device.Close();
  } else {
    TReplacementFile replacement(AFileName);
    AWrite(replacement.Stream());
    replacement.Commit();
  }
}

}  // namespace zerith
