/*
 * Checks that parseDoubleClickSettings finds the double-click time and distance in an
 * _XSETTINGS_SETTINGS property among other settings, in either byte order, and keeps
 * kDefaultDoubleClick's values for anything missing, cut short or negative. SettingsBytes builds
 * the property: its constructor writes the header, and each integer, text or colour call appends
 * one setting, so the settings appear in the order of the calls.
 */
#include "xsettings_parser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zuk {

namespace {

// Builds the bytes of an _XSETTINGS_SETTINGS property, little-endian.
class SettingsBytes {
 public:
  explicit SettingsBytes(std::uint32_t count) : bytes_{0, 0, 0, 0} {  // byte order, unused
    number(7, 4);                                                     // serial
    // The count is written as given and never checked against the settings appended later, which
    // lets a test overstate it.
    number(count, 4);
  }
  SettingsBytes& integer(const std::string& name, std::int32_t value) {
    header(0, name);
    number(static_cast<std::uint32_t>(value), 4);
    return *this;
  }
  SettingsBytes& text(const std::string& name, const std::string& value) {
    header(1, name);
    number(static_cast<std::uint32_t>(value.size()), 4);
    padded(value);
    return *this;
  }
  SettingsBytes& colour(const std::string& name) {
    header(2, name);
    // A colour's value is eight zero bytes.
    number(0, 4);
    number(0, 4);
    return *this;
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  void header(unsigned char type, const std::string& name) {
    bytes_.push_back(type);
    bytes_.push_back(0);
    // The two-byte length after the type byte and its padding byte ends the header's first four
    // bytes, so the name starts aligned.
    number(static_cast<std::uint32_t>(name.size()), 2);
    padded(name);
    number(1, 4);  // serial of the last change
  }
  void number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      // Least significant byte first, matching the zero byte-order byte.
      bytes_.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
  }
  void padded(const std::string& text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    // Pads from the buffer's start, which equals padding the text itself because everything before
    // it ends on a multiple of 4: "Net/DoubleClickTime" has 19 bytes and gets 1 zero.
    while (bytes_.size() % 4 != 0) {
      bytes_.push_back(0);
    }
  }
  std::vector<unsigned char> bytes_;
};

DoubleClick parse(const std::vector<unsigned char>& bytes) {
  // kDefaultDoubleClick supplies the values that the property doesn't give.
  return parseDoubleClickSettings(bytes.data(), bytes.size(), kDefaultDoubleClick);
}

TEST(DoubleClickSettings, TakesTheDesktopsTimeAndDistanceAmongOtherSettings) {
  const SettingsBytes settings = SettingsBytes(4)
                                     .text("Net/ThemeName", "Adwaita")
                                     .integer("Net/DoubleClickTime", 250)
                                     .colour("Gtk/Colour")
                                     .integer("Net/DoubleClickDistance", 8);
  const DoubleClick result = parse(settings.bytes());
  EXPECT_EQ(result.time, 250U);
  EXPECT_EQ(result.distance, 8);
}

TEST(DoubleClickSettings, ReadsBigEndianProperties) {
  // Byte order 1 puts the high byte first: the name length is 0, 19, and the value 0, 0, 1, 0x2C
  // is 300.
  const std::vector<unsigned char> bytes = {
      1,   0,   0,   0,   0,   0,   0,   7,   0,   0,   0,   1,  // order, serial, count
      0,   0,   0,   19,  'N', 'e', 't', '/', 'D', 'o', 'u', 'b', 'l', 'e', 'C', 'l',
      'i', 'c', 'k', 'T', 'i', 'm', 'e', 0,   0,   0,   0,   1,   0,   0,   1,   0x2C};
  EXPECT_EQ(parse(bytes).time, 300U);
}

TEST(DoubleClickSettings, KeepsTheDefaultForWhatIsMissingOrMalformed) {
  EXPECT_EQ(parse({}).time, kDefaultDoubleClick.time);
  std::vector<unsigned char> cut = SettingsBytes(1).integer("Net/DoubleClickTime", 250).bytes();
  // Drops half of the time's four value bytes.
  cut.resize(cut.size() - 2);
  EXPECT_EQ(parse(cut).time, kDefaultDoubleClick.time);
  // Declares five settings but holds one, so the parser runs out of bytes after the distance.
  const SettingsBytes overstated = SettingsBytes(5).integer("Net/DoubleClickDistance", 6);
  const DoubleClick result = parse(overstated.bytes());
  EXPECT_EQ(result.distance, 6);
  EXPECT_EQ(result.time, kDefaultDoubleClick.time);
  // A negative time is not taken.
  EXPECT_EQ(parse(SettingsBytes(1).integer("Net/DoubleClickTime", -5).bytes()).time, kDefaultDoubleClick.time);
}

}  // namespace

}  // namespace zuk
