#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zuk {

// One whole message of the X server to a client: its answer to the
// connection set-up, or an error, a reply or an event.
struct XServerMessage {
  std::vector<std::uint8_t> bytes;
  bool setUp;

  // An error 0, a reply 1, an event its code, without the flag that marks
  // an event sent by another client.
  std::uint8_t code() const { return bytes[0] & 0x7F; }
};

// The bytes an X server sends a client, as they come, cut into whole
// messages: the answer to the set-up first, then errors, replies and events.
// Numbers are read in the byte order that the client declared.
class XServerStream {
 public:
  explicit XServerStream(bool bigEndian) : bigEndian_(bigEndian) {}

  void append(const std::uint8_t* bytes, std::size_t count);

  // The next whole message; none until all of its bytes have come.
  std::optional<XServerMessage> next();

 private:
  // The size of the message at the front, once enough of it has come to
  // tell; none before.
  std::optional<std::size_t> frontSize() const;
  std::size_t available() const { return pending_.size() - front_; }

  std::vector<std::uint8_t> pending_;
  std::size_t front_ = 0;  // where the first message not yet taken begins
  bool setUpDone_ = false;
  bool bigEndian_;
};

}  // namespace zuk
