/*
 * Writes a character into the JSON object that is saved: the base fields, the looks, the illness,
 * and then the details and the position. Looks are read from the live parts, with the archive
 * record as the fallback. PackData checks the record before anything here dereferences it, then
 * hands over to PackDetialData.
 */
#include "game/items/character/CharacterItem.h"

#include <algorithm>

#include "game/core/const/AttributeName.h"
#include "game/main/model/ArchiveValue.h"
#include "game/main/model/SceneModel.h"
#include "game/main/view/Scene.h"

namespace Game::Component {

using Const::AttributeName;
using Main::Model::ArchiveValue;

namespace {

// Alpha is not written, so only red, green and blue survive a save.
void PutColor(BaseItem::Json& object, const char* red, const char* green, const char* blue,
              Main::Model::Color32 color) {
    object[red] = color.r;
    object[green] = color.g;
    object[blue] = color.b;
}

// A record kept by an archive container whose scene is present, such as the elevator's riders.
bool IsInArchiveContainer(int mapId) {
    const auto& containers = Main::Model::SceneModel::Instance()->archiveContainerData;
    return std::any_of(containers.begin(), containers.end(),
                       [mapId](const auto& container) { return container.mapId == mapId && container.isSceneExist; });
}

}  // namespace

// A part the model lacks saves the record's own value, so nothing stored is lost.
void CharacterItem::PackData(Json& object) {
    BaseItem::PackData(object);
    // The base fields are already in the object at this point. archiveData is dereferenced only
    // after this check has passed.
    if (RefusesRecord()) return;
    const ItemArchiveData& record = *archiveData;
    object[AttributeName::HEAD_ID] = head ? head->headId : record.headId;
    object[AttributeName::TOPS_ID] = body ? body->topsId : record.topsId;
    object[AttributeName::BODY_ID] = body ? body->bodyId : record.bodyId;
    object[AttributeName::BROW_ID] = face ? face->browId : record.browId;
    object[AttributeName::EYE_ID] = face ? face->eyeId : record.eyeId;
    object[AttributeName::NOSE_ID] = face ? face->noseId : record.noseId;
    object[AttributeName::MOUTH_ID] = face ? face->mouthId : record.mouthId;
    object[AttributeName::FEATURE_ID] = face ? face->featureId : record.featureId;
    PutColor(object, AttributeName::BODY_COLOR_R, AttributeName::BODY_COLOR_G, AttributeName::BODY_COLOR_B,
             body ? body->bodyColor : record.bodyColor);
    // The general-purpose parameter holds the illness for a character, as 1 or 0.
    object[AttributeName::INT_PARAM_1] = isIll ? 1 : 0;
    // The head tint belongs to the character itself and not to a part, so it needs no fallback.
    PutColor(object, AttributeName::COLOR_R, AttributeName::COLOR_G, AttributeName::COLOR_B, headColor);
    PackDetialData(object);
}

// Expects archiveData to be set, as it is dereferenced at once without a check.
void CharacterItem::PackDetialData(Json& object) {
    const ItemArchiveData& record = *archiveData;
    // One part speaks for a pair: SetHair gives front and back the same id, and InitShoes does so
    // for both legs.
    object[AttributeName::HAIR_ID] = frontHair ? frontHair->hairId : record.hairId;
    object[AttributeName::TOPS_ICON_ID] = body ? body->topsIconId : record.topsIconId;
    object[AttributeName::PANTS_ID] = body ? body->pantsId : record.pantsId;
    object[AttributeName::SHOES_ID] = leftLeg ? leftLeg->shoesId : record.shoesId;
    PutColor(object, AttributeName::HAIR_COLOR_R, AttributeName::HAIR_COLOR_G, AttributeName::HAIR_COLOR_B,
             frontHair ? frontHair->color : record.hairColor);
    // With map id 0 no position is written here, neither live nor stored.
    if (record.mapId == 0) return;
    // The live position counts only if the record's map is the current one or belongs to a
    // container whose scene is present. For any other map the stored position is written back
    // unchanged, along with the reset flag and the place, which are saved on that path alone.
    if (record.mapId == Main::View::Scene::Instance()->GetMapId() || IsInArchiveContainer(record.mapId)) {
        const Engine::Vector3 position = GetPosition();
        object[AttributeName::MAP_X] = ArchiveValue::F5(position.x);
        object[AttributeName::MAP_Y] = ArchiveValue::F5(position.y);
        return;
    }
    object[AttributeName::MAP_X] = ArchiveValue::F5(record.mapX);
    object[AttributeName::MAP_Y] = ArchiveValue::F5(record.mapY);
    object[AttributeName::RESET_PLACE] = record.resetPlace ? 1 : 0;
    object[AttributeName::PLACE_X] = record.placeX;
    object[AttributeName::PLACE_Y] = record.placeY;
}

}  // namespace Game::Component
