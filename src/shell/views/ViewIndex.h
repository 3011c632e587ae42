#pragma once

#include <array>

/// A view's name is also that of its template under "Views/", of its object and of its UI element.
enum class ViewIndex { None = -1, EmptyView = 0, Loading = 1, Buff = 2, InGame = 10, MainMenu = 13 };

struct ViewConfig {
    /// The views that are built, in that order.
    static constexpr std::array viewIndices{ViewIndex::EmptyView, ViewIndex::MainMenu, ViewIndex::InGame,
                                            ViewIndex::Buff};
};

/// The base of what a view could be given when it is shown.
struct ViewParam {};
