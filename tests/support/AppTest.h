#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/App.h"
#include "engine/scene/Object.h"
#include "playtest/TempFolder.h"

/// A fresh app for each test, with the shipped resources, an empty data folder, a fixed seed and a virtual clock. No
/// scene is loaded.
class AppTest : public testing::Test {
protected:
    AppTest();

    /// Quits the app and starts another on the same data folder, with `options` and the resources as they are now.
    void Restart();
    void Frames(int count = 1);
    void Wait(float seconds);

    /// Adds or replaces a resource, or removes it, for this test alone. What the app has already read stays as it was.
    void SetResource(const std::string& path, const std::string& text);
    void RemoveResource(const std::string& path);
    /// Makes the objects that a template's text describes.
    engine::Object& Make(const std::string& templateText, engine::Object* parent = nullptr);

    static std::filesystem::path BuildFolder();

private:
    TempFolder m_folder;
    int m_madeTemplates = 0;

protected:
    engine::AppOptions options;
    std::optional<engine::App> app;
};
