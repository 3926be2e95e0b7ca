// Message boundaries on the TCP stream: every message travels as a frame of a 4-byte
// big-endian length followed by that many bytes of UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

// Larger than any message the program sends (the sender cuts chat lines to fit), so a larger
// frame can only come from a faulty or hostile peer.
inline constexpr std::size_t kMaxFrameBytes = 4096;
inline constexpr std::size_t kFrameHeaderBytes = 4;

std::string EncodeFrame(std::string_view text);

// Turns the received bytes, however they were split or joined on the way, back into whole
// messages. It holds at most the bytes appended since the last complete frame.
class FrameReader {
 public:
  enum class Result { Frame, NeedMore, TooLarge };

  void Append(std::string_view bytes);
  // The next whole message, if one is complete. Once a frame is too large the stream cannot be
  // resynchronised, so TooLarge is answered from then on.
  Result Next(std::string& message);
  std::size_t buffered() const { return buffer_.size() - start_; }
  std::size_t held() const { return buffer_.size(); }  // buffered, plus bytes handed out
  void Clear();

 private:
  std::string buffer_;
  std::size_t start_ = 0;  // first byte not yet handed out
  bool broken_ = false;
};

}  // namespace kw
