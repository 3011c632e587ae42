#pragma once

#include "bonus/forms/FormController.h"
#include "bonus/gold/GoldZObject.h"

/// The form GoldZ.
class GoldZController : public FormController<GoldZObject> {};
