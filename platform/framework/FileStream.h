#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/framework/Stream.h"

namespace zerith {

enum TFileMode : std::uint8_t {
  fmOpenRead,  ///< Read an existing file.
  fmCreate,    ///< Write a file, emptying one that exists.
};

/// A stream over a file. Nothing written is held back, so a full disk shows in the Write that meets it.
class FRAMEWORK_EXPORT TFileStream : public TStream {
 public:
  /// Throws EFOpenError (fmOpenRead) or EFCreateError (fmCreate).
  TFileStream(const std::filesystem::path& AFileName, TFileMode AMode);

  /// Throws EReadError when the system refuses.
  std::size_t Read(std::span<std::uint8_t> ABuffer) override;

  /// Throws EWriteError when the system refuses.
  void Write(std::span<const std::uint8_t> ABytes) override;

  /// Ends writing and throws EWriteError for what the system reports only then. The destructor cannot tell.
  void Close();

 private:
  friend class TReplacementFile;

  using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  TFileStream(std::filesystem::path AFileName, TFile AFile);
  std::FILE* OpenFile() const;

  std::filesystem::path FFileName;
  TFile FFile;
};

/// Gives the file the content that AWrite produces: all of it, or, when anything throws, none.
///
/// The content goes to a new file beside the old one, reaches the disk, and then takes the old one's name,
/// permissions and access control list. So the folder must be writable, and a process that is killed meanwhile leaves
/// a ".saving-" file in it. Owner and group stay as far as the caller may set them; another group gets no more rights
/// than everyone had. A symbolic link is followed. A device or pipe has no content to keep and is written directly; a
/// pipe that has lost its reader raises SIGPIPE.
///
/// Throws EFCreateError, EWriteError, and whatever AWrite throws.
FRAMEWORK_EXPORT void ReplaceFile(const std::filesystem::path& AFileName, const std::function<void(TStream&)>& AWrite);

}  // namespace zerith
