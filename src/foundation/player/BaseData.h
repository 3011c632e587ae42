#pragma once

#include "foundation/defines/GameDefines.h"

/// What both saved records have: the version of their format, and whether they wait to be written.
class BaseData {
public:
    int version = GameDefines::SAVE_VERSION;

    bool IsChanged() const { return m_bHasChanged; }
    void SetChanged(bool changed) { m_bHasChanged = changed; }

private:
    bool m_bHasChanged = false;
};
