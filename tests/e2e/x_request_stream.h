#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zuk {

// One whole message of an X client: its connection set-up, or a request.
// Numbers are read in the byte order that the client declared in its
// set-up.
struct XClientMessage {
  std::vector<std::uint8_t> bytes;
  bool setUp;
  bool bigEndian;

  std::uint8_t opcode() const { return bytes[0]; }
  std::uint8_t minorOpcode() const { return bytes[1]; }  // of an extension's request
  std::uint16_t card16(std::size_t offset) const;
  std::uint32_t card32(std::size_t offset) const;
};

// The bytes an X client sends, as they come, cut into whole messages: the
// connection set-up first, then one request after another.
class XRequestStream {
 public:
  void append(const std::uint8_t* bytes, std::size_t count);

  // The next whole message; none until all of its bytes have come.
  std::optional<XClientMessage> next();

 private:
  // The size of the message at the front, once enough of it has come to
  // tell; none before.
  std::optional<std::size_t> frontSize() const;
  std::size_t available() const;
  std::uint32_t number(std::size_t offset, std::size_t width) const;

  std::vector<std::uint8_t> pending_;
  std::size_t front_ = 0;  // where the first message not yet taken begins
  bool setUpDone_ = false;
  bool bigEndian_ = false;
};

}  // namespace zuk
