/*
 * Reads the settings of SVG drawings and turns the drawings into premultiplied pictures. Reading
 * only looks at the root element and works out the size in texels; rasterising then runs
 * rsvg-convert for pictures not in the cache and loads the resulting PNG. Cache files are named
 * after a hash of the SVG text, which holds the size and density as well, so changing those also
 * leads to a new picture. Workers share nothing but a counter and the cache folder.
 */
#include "bake/sprites/Drawing.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brivolt::bake {
namespace {

/// The attributes of an SVG file's root element.
class RootElement {
public:
    RootElement(const Path& file, std::string_view svg) : _file(file) {
        const std::size_t start = svg.find("<svg");
        if (start == std::string_view::npos) throw ContentError(file, "has no <svg> element");
        _tag = svg.substr(start, svg.find('>', start) - start);
        // Line breaks and single quotes are evened out so that Text can search for one form of
        // attribute.
        std::ranges::replace(_tag, '\n', ' ');
        std::ranges::replace(_tag, '\'', '"');
    }

    /// Whether the attribute is there; `word` is the only value that it may have.
    bool Says(std::string_view name, std::string_view word) const {
        const std::optional<std::string> text = Text(name);
        // Any other value throws instead of counting as absent, so a misspelt word does not go
        // unnoticed.
        if (text && *text != word)
            throw ContentError(_file, fmt::format("{} can only be \"{}\"", name, word));
        return text.has_value();
    }

    /// A single number stands for all of them.
    template <std::size_t Count>
    std::array<float, Count> Numbers(std::string_view name, std::optional<float> otherwise = {}) const {
        std::istringstream stream(Text(name).value_or(otherwise ? fmt::to_string(*otherwise) : ""));
        std::vector<float> read;
        for (float number = 0; stream >> number;) read.push_back(number);
        // Reading must stop at the end of the text, so "20px" and "1,2" are refused. A missing
        // attribute without a default reads as empty and fails on the count.
        if (!stream.eof() || (read.size() != 1 && read.size() != Count)) {
            throw ContentError(_file, fmt::format("{} needs {} plain number(s)", name, Count));
        }
        std::array<float, Count> numbers{};
        for (std::size_t i = 0; i < Count; ++i) numbers[i] = read[i % read.size()];
        return numbers;
    }

private:
    std::optional<std::string> Text(std::string_view name) const {
        // The leading space keeps "width" from matching the end of "stroke-width".
        const std::string opening = fmt::format(" {}=\"", name);
        const std::size_t found = _tag.find(opening);
        if (found == std::string::npos) return {};
        const std::size_t start = found + opening.size();
        return _tag.substr(start, _tag.find('"', start) - start);
    }

    Path _file;
    std::string _tag;
};

void Convert(const Drawing& drawing, const Path& png) {
    // Written under another name first, so that an interrupted build leaves no half picture in the cache.
    const Path partial = fmt::format("{}.{}", png.string(), static_cast<const void*>(&drawing));
    std::vector<std::string> words{"rsvg-convert", fmt::format("--width={}", drawing.texels.x),
                                   fmt::format("--height={}", drawing.texels.y),
                                   "--output=" + partial.string(), drawing.file.string()};
    // These pointers lead into the strings of words, which must not change until the child has
    // been started.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both an error code and a death by signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw ContentError(drawing.file, "rsvg-convert could not draw it");
    }
    // Renaming within one folder replaces the target in one step. Two drawings with the same
    // content may both get here, each with its own partial file.
    std::filesystem::rename(partial, png);
}

void RasterizeOne(Drawing& drawing, const Path& cache) {
    const Path png = cache / fmt::format("{:016x}.png", drawing.contentHash);
    if (!std::filesystem::exists(png)) Convert(drawing, png);

    glm::ivec2 size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(png.c_str(), &size.x, &size.y, nullptr, 4), stbi_image_free);
    // Comparing sizes also catches a cached picture that does not belong to this drawing.
    if (!bytes || size != drawing.texels) throw ContentError(png, "is damaged; remove it");

    const auto* texels = reinterpret_cast<const Texel*>(bytes.get());
    drawing.picture.assign(texels, texels + static_cast<std::ptrdiff_t>(size.x) * size.y);
    for (Texel& texel : drawing.picture) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100.
        const glm::ivec3 light = (glm::ivec3(texel) * static_cast<int>(texel.a) + 127) / 255;
        // With premultiplied blending, alpha 0 leaves the background whole, so the light is simply
        // added to it.
        texel = Texel(light, drawing.additive ? 0 : texel.a);
    }
}

}  // namespace

Drawing ReadDrawing(const Path& file) {
    const std::string svg = ReadFile(file);
    const RootElement root(file, svg);
    const auto [pivotX, pivotY] = root.Numbers<2>("data-pivot", 0.5f);
    Drawing drawing{.file = file,
                    .contentHash = std::hash<std::string>()(svg),
                    .size = {root.Numbers<1>("width")[0], root.Numbers<1>("height")[0]},
                    .pivot = {pivotX, pivotY},
                    .slice = root.Numbers<4>("data-slice", 0.0f),
                    .additive = root.Says("data-blend", "add")};
    // A sliced drawing is clamped even if it does not say so. The attribute is read first, so a
    // wrong word throws in either case.
    drawing.clamped = root.Says("data-edge", "clamp") || drawing.slice != std::array<float, 4>{};
    // Rounded up so that no part is lost: a width of 33 at density 0.5 gives 17 texels.
    drawing.texels = glm::ceil(drawing.size * root.Numbers<1>("data-density", 1.0f)[0]);

    const auto [left, bottom, right, top] = drawing.slice;
    if (drawing.texels.x < 1 || drawing.texels.y < 1) throw ContentError(file, "has no size");
    // Slices are measured in the units of width and height, not in texels.
    if (left + right > drawing.size.x || bottom + top > drawing.size.y) {
        throw ContentError(file, "data-slice is larger than the picture");
    }
    return drawing;
}

void Rasterize(std::span<Drawing> drawings, const Path& cache) {
    std::filesystem::create_directories(cache);
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0, hence at least one worker. The futures are
    // declared after the counter, so if an error unwinds this function they wait for their workers
    // while it still exists.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each increment hands an index to exactly one worker, so no two touch the same
            // drawing, and a slow one does not hold up the rest.
            for (std::size_t i = next++; i < drawings.size(); i = next++) RasterizeOne(drawings[i], cache);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace brivolt::bake
