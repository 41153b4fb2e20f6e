#include "examples/iris/ProgressBar.h"

#include <unistd.h>

#include <iomanip>
#include <iostream>

namespace zerith::iris {

TKMProgressEvent ProgressBar(std::string_view ATitle) {
  static constexpr std::int64_t kWidth = 30;
  const bool terminal = isatty(STDOUT_FILENO) != 0;
  return [title = std::string(ATitle), terminal, shown = std::int64_t{0}](TObject&, std::int64_t, std::int64_t AMax,
                                                                          std::int64_t AValue) mutable {
    const std::int64_t filled = std::clamp<std::int64_t>(AValue * kWidth / AMax, 0, kWidth);
    if (filled - shown < (terminal ? 1 : kWidth / 2)) return;
    shown = filled;

    std::cout << (terminal ? "\r  " : "  ") << std::left << std::setw(24) << title;
    if (terminal) {
      std::cout << '[' << std::setw(kWidth) << std::string(static_cast<std::size_t>(filled), '#') << "] ";
    }
    std::cout << "epoch " << AValue << " of " << AMax << (terminal && filled < kWidth ? "" : "\n") << std::flush;
  };
}

}  // namespace zerith::iris
