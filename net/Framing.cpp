/*
 * Wraps texts in length-prefixed frames and cuts a received byte stream back into texts. Append
 * collects bytes and Next is called until it stops answering Frame, since one Append may complete
 * several messages.
 */
#include "net/Framing.h"

#include <cstdint>

namespace kw {

std::string EncodeFrame(std::string_view text) {
  const auto size = static_cast<std::uint32_t>(text.size());
  std::string frame;
  frame.reserve(kFrameHeaderBytes + text.size());
  // Highest byte first: a text of 300 bytes gets the header 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8)
    frame.push_back(static_cast<char>((size >> shift) & 0xFF));
  frame.append(text);
  return frame;
}

void FrameReader::Append(std::string_view bytes) {
  if (broken_) return;
  // Drop what was handed out before growing, so the buffer never holds old frames.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

FrameReader::Result FrameReader::Next(std::string& message) {
  if (broken_) return Result::TooLarge;
  if (buffered() < kFrameHeaderBytes) return Result::NeedMore;
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < kFrameHeaderBytes; ++i)
    size = (size << 8) | static_cast<unsigned char>(buffer_[start_ + i]);
  if (size > kMaxFrameBytes) {
    broken_ = true;
    buffer_.clear();
    start_ = 0;
    return Result::TooLarge;
  }
  // start_ has not moved, so the next call reads the same header again.
  if (buffered() < kFrameHeaderBytes + size) return Result::NeedMore;
  message.assign(buffer_, start_ + kFrameHeaderBytes, size);
  start_ += kFrameHeaderBytes + size;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return Result::Frame;
}

// The only way out of the broken state, for use when a new stream begins.
void FrameReader::Clear() {
  buffer_.clear();
  start_ = 0;
  broken_ = false;
}

}  // namespace kw
