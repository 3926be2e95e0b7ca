/*
 * Checks the framing that turns a byte stream back into messages. EncodeFrame puts a four-byte
 * length before the text; FrameReader collects bytes through Append and hands out whole messages
 * through Next until it reports NeedMore or TooLarge. TooLarge is final until Clear, which also
 * has to come between two connections.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Framing.h"

namespace kw {
namespace {

// Takes out what is complete and stops at the first other result, so NeedMore and TooLarge look
// the same to the caller.
std::vector<std::string> Drain(FrameReader& reader) {
  std::vector<std::string> out;
  std::string message;
  while (reader.Next(message) == FrameReader::Result::Frame) out.push_back(message);
  return out;
}

TEST(Framing, AFrameIsABigEndianLengthThenTheText) {
  // The length 11 is given explicitly, four header bytes and seven of text, because the literal
  // would otherwise end at its first zero byte. Below, 300 is 0x012c: 1 * 256 + 44.
  EXPECT_EQ(EncodeFrame("=OTH=R="), std::string("\0\0\0\7=OTH=R=", 11));
  EXPECT_EQ(EncodeFrame(std::string(300, 'x')).substr(0, 4), std::string("\0\0\x01\x2c", 4));
}

TEST(Framing, MessagesComeOutWholeHoweverTheBytesAreSplitOrJoined) {
  // The samples include an empty message, which is a frame of its own, a name with a character
  // beyond ASCII, and a text of exactly the largest size allowed.
  const std::vector<std::string> sent = {"=MSG=Anna says: \r\nhallo=", "", "=MOV=1=3=7=",
                                         "=OTH=N=Zoë=", std::string(kMaxFrameBytes, '=')};
  std::string stream;
  for (const std::string& text : sent) stream += EncodeFrame(text);

  FrameReader joined;
  joined.Append(stream);
  EXPECT_EQ(Drain(joined), sent);
  EXPECT_EQ(joined.buffered(), 0u);

  FrameReader byByte;
  std::vector<std::string> got;
  for (char byte : stream) {
    byByte.Append(std::string_view(&byte, 1));
    for (std::string& m : Drain(byByte)) got.push_back(std::move(m));
  }
  EXPECT_EQ(got, sent);
}

TEST(Framing, AFrameOverTheLimitBreaksTheStreamForGood) {
  FrameReader reader;
  reader.Append(EncodeFrame("=OTH=R="));
  reader.Append(std::string("\0\0\x10\x01", 4));  // 4097 bytes announced
  std::string message;
  // The good frame ahead of the bad header is still handed out; the limit is noticed only when its
  // turn comes.
  EXPECT_EQ(reader.Next(message), FrameReader::Result::Frame);
  EXPECT_EQ(reader.Next(message), FrameReader::Result::TooLarge);
  EXPECT_EQ(reader.buffered(), 0u) << "nothing of the bad stream is kept";
  reader.Append(EncodeFrame("=OTH=R="));
  EXPECT_EQ(reader.Next(message), FrameReader::Result::TooLarge);
  EXPECT_EQ(reader.buffered(), 0u);

  reader.Clear();
  reader.Append(EncodeFrame("=OTH=R="));
  EXPECT_EQ(reader.Next(message), FrameReader::Result::Frame);
}

TEST(Framing, AnIncompleteFrameWaitsAndHoldsOnlyItsOwnBytes) {
  FrameReader reader;
  std::string message = "untouched";
  reader.Append(std::string("\0\0", 2));
  EXPECT_EQ(reader.Next(message), FrameReader::Result::NeedMore);
  // This brings the second half of the header, announcing 5 bytes, and only 4 of them. Next must
  // leave the caller's string alone until the fifth arrives.
  reader.Append(std::string("\0\5=MOV", 6));
  EXPECT_EQ(reader.Next(message), FrameReader::Result::NeedMore);
  EXPECT_EQ(message, "untouched");
  reader.Append("=");
  EXPECT_EQ(reader.Next(message), FrameReader::Result::Frame);
  EXPECT_EQ(message, "=MOV=");

  // Frames that straddle every append: handed-out bytes do not pile up.
  for (int i = 0; i < 10'000; ++i) {
    // Each round leaves half a header behind the frame just read, so the buffer is not empty at
    // that point. A reader that freed its bytes only when empty could keep growing; held() shows
    // that it does not.
    reader.Append(EncodeFrame("=MOV=1=3=7=") + std::string("\0\0", 2));
    ASSERT_EQ(reader.Next(message), FrameReader::Result::Frame);
    reader.Append(std::string("\0\x0b", 2) + "=MOV=1=3=7=");
    ASSERT_EQ(reader.Next(message), FrameReader::Result::Frame);
    ASSERT_LT(reader.held(), 64u);
  }
  EXPECT_EQ(reader.buffered(), 0u);
}

// The transport clears its reader when a connection ends; whatever of a frame the old peer had
// sent must not run into the first frame of the next connection.
TEST(Framing, AReaderClearedAfterADroppedConnectionKeepsNoHalfFrame) {
  const std::string frame = EncodeFrame("=MOV=1=3=7=");
  struct Row {
    const char* what;
    std::string before;  // what came before the drop
  };
  const Row rows[] = {
      {"half a header", frame.substr(0, 2)},
      {"a header without its text", frame.substr(0, kFrameHeaderBytes)},
      {"a header and half its text", frame.substr(0, kFrameHeaderBytes + 4)},
      {"a whole frame handed out, then half of the next",
       EncodeFrame("=MSG=hello=") + frame.substr(0, 7)},
      {"a frame over the limit", std::string("\0\0\x10\x01", 4) + "===="},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FrameReader reader;
    reader.Append(row.before);
    // Draining first puts the reader into the state each row is about: waiting, part-way through
    // its buffer, or broken by the limit.
    Drain(reader);

    reader.Clear();

    EXPECT_EQ(reader.buffered(), 0u);
    EXPECT_EQ(reader.held(), 0u);
    std::string message = "untouched";
    EXPECT_EQ(reader.Next(message), FrameReader::Result::NeedMore);
    EXPECT_EQ(message, "untouched");
    reader.Append(EncodeFrame("=OTH=N=Bea="));
    // Five bytes are the header and one character of the text, so the new connection's second
    // frame is itself split and must still join up.
    reader.Append(frame.substr(0, 5));
    EXPECT_EQ(Drain(reader), (std::vector<std::string>{"=OTH=N=Bea="}));
    reader.Append(frame.substr(5));
    EXPECT_EQ(Drain(reader), (std::vector<std::string>{"=MOV=1=3=7="}));
    EXPECT_EQ(reader.held(), 0u);
  }
}

}  // namespace
}  // namespace kw
