#include "remote_assignment/RecordReader.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace brivolt::QZ {
namespace {

using nlohmann::json;
using RecordCallback = std::function<void(std::span<const json>)>;

class RecordEvents final : public json::json_sax_t {
public:
    RecordEvents(std::span<const std::string_view> members, RecordCallback onRecord)
        : _members(members), _onRecord(std::move(onRecord)), _values(members.size()) {}

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(int64_t value) override { return Value(value); }
    bool number_unsigned(uint64_t value) override { return Value(value); }
    bool number_float(double value, const std::string&) override { return Value(value); }
    bool string(std::string& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

    bool key(std::string& name) override {
        if (IsIn(kStore)) _keyIsRecords = name == "records";
        if (IsIn(kRecord)) {
            const auto found = std::ranges::find(_members, name);
            _member = found == _members.end() ? nullptr : &_values[found - _members.begin()];
        }
        return true;
    }

    bool start_object(size_t) override { return Enter(IsIn(kOutside) || IsIn(kRecords)); }

    bool end_object() override {
        if (IsIn(kRecord)) {
            _onRecord(_values);
            std::ranges::fill(_values, nullptr);
        }
        return Leave();
    }

    bool start_array(size_t) override {
        const bool isMember = IsIn(kRecord) && _member;
        if (isMember) *_member = json::array();
        return Enter(isMember || (IsIn(kStore) && _keyIsRecords));
    }

    bool end_array() override { return Leave(); }

private:
    enum Level { kOutside, kStore, kRecords, kRecord, kMemberList };

    bool IsIn(Level level) const { return _depth == level && _expectedDepth == level; }

    bool Enter(bool expected) {
        if (expected) ++_expectedDepth;
        return ++_depth <= kMaxJsonDepth;
    }

    bool Leave() {
        _expectedDepth = std::min(_expectedDepth, --_depth);
        return true;
    }

    template <class T>
    bool Value(T&& value) {
        if (IsIn(kRecord) && _member) *_member = std::forward<T>(value);
        if (IsIn(kMemberList)) _member->push_back(std::forward<T>(value));
        return true;
    }

    std::span<const std::string_view> _members;
    RecordCallback _onRecord;
    std::vector<json> _values;
    json* _member = nullptr;
    bool _keyIsRecords = false;
    int _depth = 0;
    int _expectedDepth = 0;  // falls behind _depth inside anything that a store does not have
};

}  // namespace

bool ReadRecords(std::string_view text, std::span<const std::string_view> members,
                 const RecordCallback& onRecord) {
    RecordEvents events(members, onRecord);
    return json::sax_parse(text, &events);
}

}  // namespace brivolt::QZ
