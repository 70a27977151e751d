#include "remote_assignment/RecordReader.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace brivolt::QZ {
namespace {

using nlohmann::json;
using RecordCallback = std::function<void(std::span<const json>)>;

class RecordEvents final : public json::json_sax_t {
public:
    explicit RecordEvents(std::span<const std::string_view> members)
        : _members(members), _values(members.size()) {}

    /// The values of each record kept, one record after another.
    std::span<const json> Kept() const { return _kept; }
    size_t KeptCount() const { return _keptCount; }

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(int64_t value) override { return Value(value); }
    bool number_unsigned(uint64_t value) override { return Value(value); }
    bool number_float(double value, const std::string&) override { return Value(value); }
    bool string(std::string& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

    bool key(std::string& name) override {
        if (IsIn(kStore)) {
            _keyIsRecords = name == "records";
            // Of a member given twice, the last one counts.
            if (_keyIsRecords) {
                _kept.clear();
                _keptCount = 0;
            }
        }
        if (IsIn(kRecord)) {
            const auto found = std::ranges::find(_members, name);
            _member = found == _members.end() ? nullptr : &_values[found - _members.begin()];
        }
        return true;
    }

    bool start_object(size_t) override { return Enter(IsIn(kOutside) || IsIn(kRecords)); }

    bool end_object() override {
        if (IsIn(kRecord)) {
            if (!_tooDeep) {
                std::ranges::move(_values, std::back_inserter(_kept));
                ++_keptCount;
            }
            std::ranges::fill(_values, nullptr);
            _tooDeep = false;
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

    /// Depth costs no more than the record it is in: a record nested deeper than any other text may be is
    /// damaged, and whatever is that deep outside the records is passed over like all a store does not have.
    bool Enter(bool expected) {
        if (expected) ++_expectedDepth;
        if (++_depth > kMaxJsonDepth && _expectedDepth >= kRecord) _tooDeep = true;
        return true;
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
    std::vector<json> _values;  // of the record at hand
    std::vector<json> _kept;
    size_t _keptCount = 0;
    json* _member = nullptr;
    bool _keyIsRecords = false;
    bool _tooDeep = false;
    int _depth = 0;
    int _expectedDepth = 0;  // falls behind _depth inside anything that a store does not have
};

}  // namespace

bool ReadRecords(std::string_view text, std::span<const std::string_view> members,
                 const RecordCallback& onRecord) {
    RecordEvents events(members);
    if (!json::sax_parse(text, &events)) return false;
    for (size_t index = 0; index < events.KeptCount(); ++index)
        onRecord(events.Kept().subspan(index * members.size(), members.size()));
    return true;
}

}  // namespace brivolt::QZ
