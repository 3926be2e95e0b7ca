#include "storage/FileReplace.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "storage/IoErrors.h"

namespace kw {
namespace fs = std::filesystem;
namespace {

// A name beside the target that nothing else uses; short, so that it fits wherever the
// target's own name does.
fs::path FreshSibling(const fs::path& target) {
  static std::uint64_t counter = 0;
  std::uint64_t mix =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  fs::path candidate;
  for (int attempt = 0; attempt < 100; ++attempt) {
    mix = (mix ^ ++counter) * 0x9E3779B97F4A7C15ull;
    std::string name = ".kw";
    for (int k = 0; k < 8; ++k) name += "0123456789abcdef"[(mix >> (4 * k + 32)) & 15];
    candidate = target.parent_path() / (name + ".tmp");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) break;
  }
  return candidate;
}

// Opening the existing target for appending changes nothing in it but meets the same refusal
// that rewriting it would.
std::optional<std::string> CheckWritable(const fs::path& target) {
  std::error_code ec;
  if (fs::is_directory(target, ec))
    return IoErrorText(std::make_error_code(std::errc::is_a_directory));
  // A pipe, a socket or a device in the file's place is no file to replace; opening one could
  // wait for a reader.
  if (!fs::is_regular_file(target, ec))
    return IoErrorText(std::make_error_code(std::errc::permission_denied));
  errno = 0;
  std::ofstream probe(target, std::ios::binary | std::ios::app);
  if (!probe.is_open()) return IoErrorText(LastFileError());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  bool exists = fs::exists(target, ec);
  if (exists)
    if (auto refused = CheckWritable(target)) return refused;

  fs::path temp = FreshSibling(target);
  auto fail = [&](std::error_code error) -> std::optional<std::string> {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return IoErrorText(error);
  };
  {
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return fail(LastFileError());
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return fail(LastFileError());
    out.close();
    if (!out) return fail(LastFileError());
  }
  if (exists) {
    // The replacement keeps the permissions of the file it replaces.
    fs::perms perms = fs::status(target, ec).permissions();
    if (!ec) fs::permissions(temp, perms, ec);
  }
  fs::rename(temp, target, ec);
  if (ec) return fail(ec);
  return std::nullopt;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kw
