#include "remote_assignment/RecordReader.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Json.h"

namespace brivolt::QZ {
namespace {

using nlohmann::json;
using RecordCallback = std::function<void(std::span<const json>)>;
/// May move the values away.
using RecordSink = std::function<void(std::span<json>)>;

class RecordEvents final : public json::json_sax_t {
public:
    RecordEvents(std::span<const std::string_view> members, RecordSink onRecord)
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
    RecordSink _onRecord;
    std::vector<json> _values;
    json* _member = nullptr;
    bool _keyIsRecords = false;
    int _depth = 0;
    int _expectedDepth = 0;  // falls behind _depth inside anything that a store does not have
};

/// Reads the JSON that the client writes itself, with the same events as the general parser but several
/// times quicker: texts of plain ASCII without escapes, and whole numbers. Anything else, a fault included,
/// leaves the text to the general parser, which is the one to judge it.
class QuickScanner {
public:
    enum class Outcome { kRead, kRefused, kUnsure };

    QuickScanner(std::string_view text, json::json_sax_t& events)
        : _at(text.data()), _end(text.data() + text.size()), _events(events) {}

    Outcome Run() {
        SkipBlanks();
        if (!Value()) return _outcome;
        SkipBlanks();
        return _at == _end ? Outcome::kRead : Outcome::kUnsure;
    }

private:
    // Each returns false when the scan is over: see _outcome.
    bool Value() {
        if (_at == _end) return Unsure();
        switch (*_at) {
            case '{': return Object();
            case '[': return Array();
            case '"': return String([&](std::string& text) { return _events.string(text); });
            case 't': return Word("true", [&] { return _events.boolean(true); });
            case 'f': return Word("false", [&] { return _events.boolean(false); });
            case 'n': return Word("null", [&] { return _events.null(); });
            default: return Number();
        }
    }

    bool Object() {
        return Elements(
            _events.start_object(kUnknownSize), '}', [&] { return Member(); },
            [&] { return _events.end_object(); });
    }

    bool Array() {
        return Elements(
            _events.start_array(kUnknownSize), ']', [&] { return Value(); },
            [&] { return _events.end_array(); });
    }

    bool Member() {
        if (_at == _end || *_at != '"') return Unsure();
        if (!String([&](std::string& name) { return _events.key(name); })) return false;
        SkipBlanks();
        if (!Takes(':')) return Unsure();
        SkipBlanks();
        return Value();
    }

    /// The items of an object or an array, from its opening bracket on.
    bool Elements(bool started, char closing, const auto& element, const auto& end) {
        ++_at;
        if (!Heard(started)) return false;
        SkipBlanks();
        if (Takes(closing)) return Heard(end());
        do {
            SkipBlanks();
            if (!element()) return false;
            SkipBlanks();
        } while (Takes(','));
        return Takes(closing) ? Heard(end()) : Unsure();
    }

    bool String(const auto& hand) {
        const char* start = ++_at;
        while (_at != _end && IsPlain(*_at)) ++_at;
        if (_at == _end || *_at != '"') return Unsure();  // an escape, a control or a non-ASCII character
        _text.assign(start, _at++);
        return Heard(hand(_text));
    }

    bool Word(std::string_view word, const auto& hand) {
        if (!std::string_view(_at, _end).starts_with(word)) return Unsure();
        _at += word.size();
        return Heard(hand());
    }

    bool Number() {
        const bool negative = Takes('-');
        const char* digits = _at;
        while (_at != _end && IsDigit(*_at)) ++_at;
        const auto count = _at - digits;
        // Leading zeros are not JSON, and longer numbers might not fit.
        if (count == 0 || count > kSafeDigits || (*digits == '0' && count > 1)) return Unsure();
        if (_at != _end && (*_at == '.' || *_at == 'e' || *_at == 'E')) return Unsure();
        int64_t number = 0;
        for (const char* digit = digits; digit != _at; ++digit) number = number * 10 + (*digit - '0');
        return Heard(negative ? _events.number_integer(-number)
                              : _events.number_unsigned(static_cast<uint64_t>(number)));
    }

    static bool IsPlain(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= ' ' && byte < 0x80 && c != '"' && c != '\\';
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipBlanks() {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\n' || *_at == '\r')) ++_at;
    }

    bool Takes(char c) {
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }

    bool Heard(bool goOn) {
        if (!goOn) _outcome = Outcome::kRefused;
        return goOn;
    }

    bool Unsure() {
        _outcome = Outcome::kUnsure;
        return false;
    }

    static constexpr size_t kUnknownSize = static_cast<size_t>(-1);
    static constexpr int kSafeDigits = 18;

    const char* _at;
    const char* _end;
    json::json_sax_t& _events;
    std::string _text;
    Outcome _outcome = Outcome::kRead;
};

}  // namespace

bool ReadRecords(std::string_view text, std::span<const std::string_view> members,
                 const RecordCallback& onRecord) {
    // Records are handed on only once the whole text is known to be sound.
    std::vector<json> values;
    RecordEvents quick(members, [&](std::span<json> record) {
        values.insert(values.end(), std::make_move_iterator(record.begin()),
                      std::make_move_iterator(record.end()));
    });
    switch (QuickScanner(text, quick).Run()) {
        case QuickScanner::Outcome::kRefused: return false;
        case QuickScanner::Outcome::kUnsure: {
            RecordEvents general(members, onRecord);
            return json::sax_parse(text, &general);
        }
        case QuickScanner::Outcome::kRead: break;
    }
    for (auto record = values.begin(); record != values.end(); record += std::ssize(members)) {
        onRecord({record, members.size()});
    }
    return true;
}

}  // namespace brivolt::QZ
