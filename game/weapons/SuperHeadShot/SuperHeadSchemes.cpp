/*
 * Builds a rotation of schemes, creating the list on the first Add and returning the object so
 * calls chain.
 */
#include "game/weapons/SuperHeadShot/SuperHeadSchemes.h"

SuperHeadSchemes& SuperHeadSchemes::Add(std::initializer_list<SuperHeadShotLogic::LogicTypeEnum> kinds) {
    if (!AllSсhems) AllSсhems.emplace();
    AllSсhems->push_back(SuperHeadSchemesOne{std::vector<SuperHeadShotLogic::LogicTypeEnum>(kinds)});
    return *this;
}
