#include "game/foundation/QueueEquipsData.h"

void QueueEquipsData::Add(int id, EquipForQueue::EquipTypeEnum type, int level, int idCurcle) {
    if (!Queue) Queue.emplace();
    Queue->emplace_back(id, type, level, idCurcle);
    if (type == EquipForQueue::EquipTypeEnum::GUN) LastRiffleID = id;
}

EquipForQueue* QueueEquipsData::GetIndex(std::size_t i) { return Queue && i < Queue->size() ? &(*Queue)[i] : nullptr; }

EquipForQueue* QueueEquipsData::GetId(int id, EquipForQueue::EquipTypeEnum type) {
    if (!Queue) return nullptr;
    for (auto& e : *Queue)
        if (e.Id == id && e.EquipType == type) return &e;
    return nullptr;
}

void QueueEquipsData::RemoveFromId(int id, EquipForQueue::EquipTypeEnum type) {
    if (EquipForQueue* e = GetId(id, type)) Queue->erase(Queue->begin() + (e - Queue->data()));
}

void QueueEquipsData::RemoveFromIndex(std::size_t i) {
    if (Queue && i < Queue->size()) Queue->erase(Queue->begin() + static_cast<std::ptrdiff_t>(i));
}
