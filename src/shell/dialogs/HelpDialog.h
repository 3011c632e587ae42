#pragma once

#include "engine/scene/Component.h"

/// Explains the starter buffs. It sits on a child of its dialog, and closing it in a run resumes the run.
class HelpDialog : public engine::Component {
private:
    void OnCreate() override;
    void Close();
};
