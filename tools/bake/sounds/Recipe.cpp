/*
 * Reads a sound recipe from YAML and checks it on the way. The document's own keys come first
 * because the layers lean on them: the beat turns steps and bars into seconds, and the total
 * length is the last fallback for how long a strike lasts. Each layer then yields a tone and a
 * list of strikes. What goes wrong once the file is parsed is thrown again as an error that names
 * the file and, within a layer, its number.
 */
#include "bake/sounds/Recipe.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace brivolt::bake {
namespace {

constexpr int kBeatsPerBar = 4;

// Optional keys fall back to defaults, so a misspelt one would otherwise go unnoticed.
void RefuseOtherKeys(const Json& map, std::initializer_list<std::string_view> known) {
    for (const auto& member : map.items()) {
        if (std::ranges::find(known, member.key()) == known.end()) {
            throw std::runtime_error("unknown key " + member.key());
        }
    }
}

Sweep ReadSweep(const Json& value) {
    // A plain number n means the same as the list [n, n, 1].
    if (value.is_number()) return {value, value, 1};
    return {value.at(0), value.at(1), value.at(2)};
}

Wave ReadWave(const std::string& name) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"square", Wave::Square},
                                                       {"noise", Wave::Noise}};
    if (!kWaves.contains(name)) throw std::runtime_error("unknown wave " + name);
    return kWaves.at(name);
}

Tone ReadTone(const Json& layer) {
    Tone tone;
    tone.wave = ReadWave(layer.value("wave", "sine"));
    if (layer.contains("hz")) tone.hz = ReadSweep(layer["hz"]);
    for (const Json& partial : layer.value("partials", Json::array())) {
        tone.partials.push_back({partial.at(0), partial.at(1)});
    }
    if (const auto fm = layer.find("fm"); fm != layer.end()) tone.fm = {fm->at(0), fm->at(1), fm->at(2)};
    for (auto [key, wobble] : {std::pair{"vibrato", &tone.vibrato}, {"tremolo", &tone.tremolo}}) {
        if (layer.contains(key)) *wobble = {layer[key].at(0), layer[key].at(1)};
    }
    // Filters are added in this order, whatever the order in the file, and share the layer's one
    // q.
    for (auto [key, pass] :
         {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}}) {
        if (layer.contains(key)) tone.filters.push_back({pass, ReadSweep(layer[key]), layer.value("q", 0.7)});
    }
    tone.detuneCents = layer.value("detune", tone.detuneCents);
    tone.drive = layer.value("drive", tone.drive);
    tone.attack = layer.value("attack", tone.attack);
    tone.decay = layer.value("decay", tone.decay);
    tone.release = layer.value("release", tone.release);
    return tone;
}

std::vector<Strike> ReadNotes(const Json& layer, const Recipe& recipe) {
    Pattern pattern{.notes = layer["notes"], .step = layer.at("step"), .swing = layer.value("swing", 0.0)};
    if (recipe.beat) {
        const double bar = *recipe.beat * kBeatsPerBar;
        pattern.step *= *recipe.beat;
        pattern.repeatUntil = recipe.seconds;
        if (layer.contains("bars")) {
            // Bars count from 1 and the last is included. At 120 a minute a bar is 2 s, so [3, 4]
            // runs from 4 s to 8 s.
            pattern.start = (layer["bars"].at(0).get<int>() - 1) * bar;
            pattern.repeatUntil = layer["bars"].at(1).get<int>() * bar;
        }
    }
    return StrikesOf(pattern);
}

// Notes take precedence over a scatter, and a scatter over plain times, which default to one
// strike at 0.
std::vector<Strike> ReadStrikes(const Json& layer, const Recipe& recipe) {
    if (layer.contains("notes")) return ReadNotes(layer, recipe);

    const double length = layer.value("length", layer.value("decay", recipe.seconds));
    if (const auto scatter = layer.find("scatter"); scatter != layer.end()) {
        RefuseOtherKeys(*scatter, {"count", "from", "to", "octaves", "fade"});
        return StrikesOf(Scatter{.count = scatter->at("count"),
                                 .from = scatter->value("from", 0.0),
                                 .to = scatter->at("to"),
                                 .octaves = scatter->value("octaves", 0.0),
                                 .fade = scatter->value("fade", 1.0),
                                 .length = length});
    }
    std::vector<Strike> strikes;
    for (const Json& time : layer.value("at", Json::array({0})))
        strikes.push_back({.time = time, .length = length});
    return strikes;
}

Layer ReadLayer(const Json& layer, const Recipe& recipe) {
    // `ReadTone`, `ReadStrikes` and `ReadNotes` read from this same layer, so a key added to one
    // of them must be listed here too, or it is refused.
    RefuseOtherKeys(layer, {"wave",    "hz",       "partials", "detune", "fm",    "vibrato", "tremolo",
                            "lowpass", "bandpass", "highpass", "q",      "drive", "attack",  "decay",
                            "release", "gain",     "reverb",   "echo",   "pan",   "width",   "pump",
                            "at",      "length",   "scatter",  "notes",  "step",  "swing",   "bars"});
    return {.tone = ReadTone(layer),
            .strikes = ReadStrikes(layer, recipe),
            .gain = layer.value("gain", 1.0),
            .reverb = layer.value("reverb", 0.0),
            .echo = layer.value("echo", 0.0),
            .pan = layer.value("pan", 0.0),
            .width = layer.value("width", 0.0),
            .pump = layer.value("pump", 0.0)};
}

}  // namespace

Recipe ReadRecipe(const Path& file) {
    const Json document = ReadYaml(file);
    std::string place;
    try {
        RefuseOtherKeys(document, {"seconds", "tempo", "bars", "peak", "loop", "room", "echoTime", "layers"});
        Recipe recipe;
        if (document.contains("tempo")) recipe.beat = 60 / document["tempo"].get<double>();
        // With a tempo the length comes from bars: 8 of them at 120 a minute are 0.5 * 4 * 8 = 16
        // s.
        recipe.seconds = recipe.beat ? *recipe.beat * kBeatsPerBar * document.at("bars").get<int>()
                                     : document.at("seconds").get<double>();
        recipe.peak = document.at("peak");
        recipe.loop = document.value("loop", false);
        recipe.room = document.value("room", 0.5);
        // Three quarters of a beat, or 0.075 s without a tempo.
        recipe.echoTime = document.value("echoTime", recipe.beat.value_or(0.1) * 0.75);
        // A loop of zero seconds would have `Mix` wrap its samples modulo 0.
        if (recipe.seconds <= 0 || recipe.echoTime <= 0) throw std::runtime_error("times must be positive");
        if (recipe.peak <= 0 || recipe.peak > 1) throw std::runtime_error("peak must lie between 0 and 1");

        for (const Json& layer : document.at("layers")) {
            // Set before the layer is read, so that an error inside it carries its number. The
            // layer is not in the list yet, hence the + 1.
            place = "layer " + std::to_string(recipe.layers.size() + 1) + ": ";
            recipe.layers.push_back(ReadLayer(layer, recipe));
        }
        return recipe;
    } catch (const std::exception& error) {
        throw ContentError(file, place + error.what());
    }
}

}  // namespace brivolt::bake
