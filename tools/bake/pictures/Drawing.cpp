/*
 * Turns an SVG file into a checked Drawing. Load reads the text, parses it with libxml2 and
 * collects the attributes of the root and of its groups through small readers, which give nothing
 * for a missing attribute and throw for a malformed one. It then hashes the text together with
 * that of the files it refers to, and lastly checks how the parts hang together. The nodes belong
 * to the parsed document, which has to stay alive while they are read.
 */
#include "bake/pictures/Drawing.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "bake/pictures/BakeError.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

constexpr const char* kDefaultAtlas = "ui";
// In pixels per unit: a drawing of 40 x 20 units becomes 80 x 40 pixels.
constexpr double kDefaultScale = 2;

// An empty file is no error here; it gives empty text, which Parse then rejects.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file, "cannot be read");
    return (std::ostringstream() << stream.rdbuf()).str();
}

// The options keep libxml2 off the network and stop it from printing, since the error goes into
// the exception instead.
Document Parse(const fs::path& file, const std::string& text) {
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // The last error outlives a call, so without this reset a failure that records none would be
    // blamed on an older one.
    xmlResetLastError();
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kOptions),
                      xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw BakeError(file, error ? fmt::format("line {}: {}", error->line, error->message) : "is empty");
}

// Tells a missing attribute, which gives nullopt, from an empty one, which gives an empty string.
// The lookup ignores namespaces, so "href" also finds `xlink:href`.
std::optional<std::string> Attribute(xmlNode* node, const char* name) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, BAD_CAST name), xmlFree);
    if (!value) return std::nullopt;
    return reinterpret_cast<const char*>(value.get());
}

// Commas count as blanks, so "0,0 40,20" reads as four numbers. There must be exactly Count of
// them: for two, both "3" and "1 2 3" throw.
template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const fs::path& file, xmlNode* node, const char* name) {
    auto text = Attribute(node, name);
    if (!text) return std::nullopt;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) stream >> number;
    // The state is tested before the extra read, because that read is meant to fail once the
    // numbers are used up.
    if (std::string rest; stream.fail() || stream >> rest) {
        throw BakeError(file,
                        fmt::format("line {}: {} takes {} number(s), not \"{}\"", node->line, name, Count, *text));
    }
    return numbers;
}

std::optional<Box> ReadBox(const fs::path& file, xmlNode* node, const char* name) {
    const auto numbers = Numbers<4>(file, node, name);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) throw BakeError(file, fmt::format("line {}: {} has no area", node->line, name));
    return Box{x, y, width, height};
}

std::optional<Point> ReadPivot(const fs::path& file, xmlNode* node) {
    const auto numbers = Numbers<2>(file, node, "data-pivot");
    if (!numbers) return std::nullopt;
    return Point{(*numbers)[0], (*numbers)[1]};
}

Border ReadBorder(const fs::path& file, xmlNode* node) {
    return Numbers<4>(file, node, "data-border").value_or(Border{});
}

// Only groups directly below the root can become parts, and only with an id and a pivot or a box;
// others are passed over. Numbers are read before that test, so a malformed pivot or box throws
// even on a group without an id.
std::vector<Part> ReadParts(const fs::path& file, xmlNode* root) {
    std::vector<Part> parts;
    for (xmlNode* node = xmlFirstElementChild(root); node; node = xmlNextElementSibling(node)) {
        if (!xmlStrEqual(node->name, BAD_CAST "g")) continue;
        const auto id = Attribute(node, "id");
        const auto pivot = ReadPivot(file, node);
        const auto box = ReadBox(file, node, "data-box");
        if (!id || !(pivot || box)) continue;
        parts.push_back({.id = *id,
                         .parent = Attribute(node, "data-parent").value_or(""),
                         .pivot = pivot ? *pivot : box->Middle(),
                         .box = box,
                         .border = ReadBorder(file, node),
                         .hidden = Attribute(node, "data-hidden") == "true"});
    }
    return parts;
}

// All names are gathered before any parent is looked up, so a part may come before its parent in
// the file.
void CheckRig(const Drawing& drawing) {
    std::map<std::string, std::string> parentOf;
    for (const Part& part : drawing.parts) {
        if (!parentOf.emplace(part.id, part.parent).second) {
            throw BakeError(drawing.file, fmt::format("two parts are named \"{}\"", part.id));
        }
    }
    for (const Part& part : drawing.parts) {
        std::set<std::string> chain;
        // Climbs from the part to a root, whose parent is empty. If a hangs from b and b from a,
        // the chain collects a and b, meets a again and throws instead of circling forever.
        for (std::string id = part.id; !id.empty(); id = parentOf[id]) {
            if (!parentOf.contains(id)) throw BakeError(drawing.file, fmt::format("unknown parent \"{}\"", id));
            if (!chain.insert(id).second) throw BakeError(drawing.file, fmt::format("part \"{}\" carries itself", id));
        }
    }
}

/// Adds to `texts` every other file that `node` and its descendants refer to, directly or not.
void ReadReferences(const fs::path& file, xmlNode* node, std::map<fs::path, std::string>& texts) {
    const std::string link = Attribute(node, "href").value_or("");
    // "_shared.svg#fill" leaves "_shared.svg", while "#fill" leaves an empty target, which points
    // into the same file and adds nothing.
    if (const std::string target = link.substr(0, link.find('#')); target.ends_with(".svg")) {
        const fs::path other = (file.parent_path() / target).lexically_normal();
        if (!fs::exists(other)) throw BakeError(file, fmt::format("line {}: there is no {}", node->line, target));
        if (!texts.contains(other)) {
            // The text is stored before its own references are followed, so two files that refer
            // to each other do not recurse without end.
            texts[other] = ReadText(other);
            // The temporary document lives until the whole call has returned, so its nodes stay
            // valid during the walk.
            ReadReferences(other, xmlDocGetRootElement(Parse(other, texts[other]).get()), texts);
        }
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        ReadReferences(file, child, texts);
    }
}

size_t Fingerprint(const fs::path& file, xmlNode* root, std::string text) {
    std::map<fs::path, std::string> others;
    ReadReferences(file, root, others);
    // The map is sorted by path, so the texts are joined in the same order on each run, whatever
    // the order of the references.
    for (const auto& [other, otherText] : others) text += otherText;
    return std::hash<std::string>{}(text);
}

}  // namespace

Drawing Drawing::Load(const fs::path& resources, const fs::path& file) {
    const std::string text = ReadText(file);
    const Document document = Parse(file, text);
    xmlNode* root = xmlDocGetRootElement(document.get());
    const auto viewBox = ReadBox(file, root, "viewBox");
    if (!viewBox || viewBox->x != 0 || viewBox->y != 0) throw BakeError(file, "needs a viewBox that starts at 0 0");

    Drawing drawing{.file = file,
                    .name = file.lexically_relative(resources).replace_extension().generic_string(),
                    .atlas = Attribute(root, "data-atlas").value_or(kDefaultAtlas),
                    .scale = Numbers<1>(file, root, "data-scale").value_or(std::array{kDefaultScale})[0],
                    .viewBox = *viewBox,
                    .pivot = ReadPivot(file, root).value_or(viewBox->Middle()),
                    .border = ReadBorder(file, root),
                    .parts = ReadParts(file, root),
                    .fingerprint = Fingerprint(file, root, text)};
    if (drawing.scale <= 0) throw BakeError(file, "data-scale must be above 0");
    // The name becomes part of file names, so a value such as "../up" must not get through. The
    // parameter is an unsigned char because isalnum is undefined for negative values.
    if (drawing.atlas.empty() || !std::ranges::all_of(drawing.atlas, [](unsigned char c) { return std::isalnum(c); })) {
        throw BakeError(file, "data-atlas must be a name of letters and digits");
    }
    CheckRig(drawing);
    return drawing;
}

}  // namespace bake
