// Arbitrary bytes as the save file: the reader must never crash, whatever it
// accepts must be written back to a text it reads the same way, and reading
// any stored value as any type must fail cleanly rather than crash.

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFileFormat.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Kind : std::uint8_t { A, B };

struct Record {
  int number = 0;
  std::string name;
};

class RecordSaveType : public engine::SaveTypeHandler<Record> {
 public:
  RecordSaveType() : SaveTypeHandler("Record") {}
  engine::StoreJson write(const Record& record, const engine::SaveCodec& codec) const override {
    return {{"Number", codec.encode(record.number)}, {"Name", codec.encode(record.name)}};
  }
  Record read(const engine::StoreJson& tree, const engine::SaveCodec& codec) const override {
    return Record{codec.decode<int>(tree.at("Number")), codec.decode<std::string>(tree.at("Name"))};
  }
};

const engine::SaveCodec& codec() {
  static const engine::SaveCodec instance = [] {
    engine::SaveCodec c;
    c.addHandler(std::make_unique<RecordSaveType>());
    c.addHandler(std::make_unique<engine::EnumSaveType<Kind>>("Kind"));
    return c;
  }();
  return instance;
}

template <typename T>
void tryDecode(const engine::StoreJson& value) {
  try {
    T decoded = codec().decode<T>(value);
    // A value that reads as T writes back and reads again.
    (void)codec().decode<T>(codec().encode(decoded));
  } catch (const engine::SaveValueError&) {
  } catch (const engine::StoreJson::exception&) {
  }
}

void decodeAsEveryType(const engine::StoreJson& value) {
  using namespace std::chrono;
  tryDecode<bool>(value);
  tryDecode<int>(value);
  tryDecode<std::int64_t>(value);
  tryDecode<float>(value);
  tryDecode<double>(value);
  tryDecode<std::string>(value);
  tryDecode<system_clock::time_point>(value);
  tryDecode<sys_seconds>(value);
  tryDecode<std::vector<int>>(value);
  tryDecode<std::vector<std::vector<std::string>>>(value);
  tryDecode<std::map<std::string, double>>(value);
  tryDecode<std::map<Kind, std::vector<int>>>(value);
  tryDecode<std::vector<Record>>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto entries = engine::parseSaveFile(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!entries) return 0;
  for (const auto& [key, entry] : *entries) decodeAsEveryType(entry.value);
  std::string written = engine::writeSaveFile(*entries);
  auto reread = engine::parseSaveFile(written, error);
  if (!reread || engine::writeSaveFile(*reread) != written) std::abort();
  return 0;
}
