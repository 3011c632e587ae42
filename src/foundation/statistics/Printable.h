#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// Gives a statistics record its debug text, made from the members that it describes.
template <class Record>
struct Printable {
    /// Names and values, one to a line.
    std::string InfoString() const {
        return JsonRecord::Write(static_cast<const Record&>(*this), JsonRecord::Layout::Indented);
    }
};
