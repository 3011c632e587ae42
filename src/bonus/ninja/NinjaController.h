#pragma once

#include "bonus/forms/FormController.h"
#include "bonus/ninja/NinjaObject.h"

/// The form Ninja.
class NinjaController : public FormController<NinjaObject> {};
