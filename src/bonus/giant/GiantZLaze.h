#pragma once

#include "run/BaseObject.h"

/// A laser of the giant. It has no behaviour.
class GiantZLaze : public BaseObject {};
