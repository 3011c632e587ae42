/*
 * Offers an entry's fields by name and plays its clip once, on a source it may share with other
 * entries.
 */
#include "shell/audio/SoundSingle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "foundation/player/LocalPlayerProfile.h"

void SoundSingle::Describe(engine::TypeInfo& type) {
    Component::Describe(type);
    std::vector<std::string_view> kinds;
    // The names stand in the order of the enum's numbers, so a position in the list equals its
    // kind.
    for (int kind = 0; kind <= ENUM_LAST<TypeSound>; ++kind) kinds.push_back(EnumName(static_cast<TypeSound>(kind)));
    type.Choice("typeSound", &SoundSingle::typeSound, kinds).Field("id", &SoundSingle::id);
    type.Field("audioClip", &SoundSingle::audioClip).Field("volumn", &SoundSingle::volumn);
    type.Field("audioSource", &SoundSingle::audioSource);
    type.Field("name", &SoundSingle::name).Field("icon", &SoundSingle::icon);
}

void SoundSingle::PlaySound() const {
    // Set anew at each call, because another entry on the same source may have left its own volume
    // there.
    audioSource->volume = volumn;
    if (audioClip && LocalPlayerProfile::Instance()->gameData().SoundStatus()) audioSource->PlayOneShot(*audioClip);
}
