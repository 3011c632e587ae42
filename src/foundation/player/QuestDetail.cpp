#include "foundation/player/QuestDetail.h"

#include "foundation/json/JsonRecord.h"

void QuestDetail::Describe(JsonRecord& json) {
    json("id", id);
    json("level", level);
    json("process", process);
    json("maxProcess", maxProcess);
    json("nb02", nb02);
    json("bg", bg);
    json("setTypeValue", setTypeValue);
}
