#pragma once

#include <string>
#include <string_view>

/// How a save file spells its record. The game uses JSON; Binary is CBOR, and XML has an element for each value, named
/// after its member and marked with its type.
enum class SaveGameFormat { XML, JSON, Binary };

/// The content of the file for a record's JSON text.
std::string JsonToSaveGame(std::string_view json, SaveGameFormat format);
/// The way back. Content that is not of that format gives a text that is no JSON object.
std::string SaveGameToJson(std::string_view content, SaveGameFormat format);
