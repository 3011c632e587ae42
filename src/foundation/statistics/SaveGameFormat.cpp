/*
 * Converts a record's JSON text to the content of a save file and back. JSON passes through
 * unchanged, Binary goes through CBOR, and XML is built and read by a pair of recursive functions.
 * Those two must agree on the "type" attribute, which alone tells the reader how to turn an
 * element's text back into a value.
 */
#include "foundation/statistics/SaveGameFormat.h"

#include <libxml/parser.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

using engine::Json;

namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// Takes over a text that libxml2 allocated.
std::string TakeText(xmlChar* owned) {
    std::string text = owned ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return text;
}

void WriteElement(xmlNode* element, const Json& value) {
    xmlNewProp(element, Xml("type"), Xml(value.type_name()));
    if (!value.is_structured()) {
        // Strings are written bare and other scalars as JSON text, so the string "5" and the
        // number 5 look alike and differ only in their type.
        xmlNodeAddContent(element, Xml((value.is_string() ? value.get<std::string>() : value.dump()).c_str()));
        return;
    }
    for (const auto& child : value.items()) {
        // Array elements are all called "item" and keep their place by order alone. Object keys
        // become element names, so a key has to be a valid XML name.
        const char* name = value.is_array() ? "item" : child.key().c_str();
        WriteElement(xmlNewChild(element, nullptr, Xml(name), nullptr), child.value());
    }
}

Json ReadElement(xmlNode* element) {
    const std::string type = TakeText(xmlGetProp(element, Xml("type")));
    if (type != "array" && type != "object") {
        const std::string text = TakeText(xmlNodeGetContent(element));
        // Text that does not parse, as when the type is absent and the element is empty, throws a
        // Json exception that SaveGameToJson catches.
        return type == "string" ? Json(text) : Json::parse(text);
    }
    Json value = type == "array" ? Json::array() : Json::object();
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        // The name matters only for objects, where the last of two children with the same name
        // wins; an array appends each child in document order.
        const auto* name = reinterpret_cast<const char*>(child->name);
        (value.is_array() ? value.emplace_back() : value[name]) = ReadElement(child);
    }
    return value;
}

std::string ToXml(const Json& record) {
    const XmlDocument document(xmlNewDoc(Xml("1.0")), xmlFreeDoc);
    xmlNode* root = xmlNewNode(nullptr, Xml("record"));
    xmlDocSetRootElement(document.get(), root);
    WriteElement(root, record);
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &length, "UTF-8");
    // The dump allocates its text, and TakeText copies and frees it.
    return TakeText(text);
}

Json FromXml(std::string_view content) {
    constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const XmlDocument document(
        xmlReadMemory(content.data(), static_cast<int>(content.size()), nullptr, nullptr, OPTIONS), xmlFreeDoc);
    // Content that is not XML yields a null value, whose text "null" is no JSON object.
    return document ? ReadElement(xmlDocGetRootElement(document.get())) : Json();
}

}  // namespace

std::string JsonToSaveGame(std::string_view json, SaveGameFormat format) {
    if (format == SaveGameFormat::XML) return ToXml(Json::parse(json));
    if (format != SaveGameFormat::Binary) return std::string(json);
    std::string content;
    Json::to_cbor(Json::parse(json), content);
    return content;
}

std::string SaveGameToJson(std::string_view content, SaveGameFormat format) {
    try {
        if (format == SaveGameFormat::XML) return FromXml(content).dump();
        // JSON content is handed on unparsed, so errors in it show up only when the caller reads
        // the record.
        return format == SaveGameFormat::Binary ? Json::from_cbor(content).dump() : std::string(content);
    } catch (const Json::exception&) {
        return {};
    }
}
