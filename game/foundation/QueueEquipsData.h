#pragma once
#include <cstddef>
#include <optional>

#include "engine/io/Record.h"
#include "game/foundation/EquipForQueue.h"

/// The equipment reward queue of the bundle (saved in `Save.QueueEquips`).
class QueueEquipsData {
public:
    /// Rewards still to come, in order. Null only in a damaged or hand-made file; the operations
    /// below treat null as empty.
    std::optional<engine::io::List<EquipForQueue>> Queue = engine::io::List<EquipForQueue>{};
    int LastRiffleID = 0;        ///< Id of the last rifle added; refills continue after it.
    int IdForCircleRiffle = 12;  ///< Cycle index of the last rifle added past the first cycle.

    /// True when nothing is queued.
    [[nodiscard]] bool IsEmpty() const { return !Queue || Queue->empty(); }
    /// Appends a reward; a rifle also becomes `LastRiffleID`.
    void Add(int id, EquipForQueue::EquipTypeEnum type, int level, int idCurcle);
    /// The entry at position i, or null outside the queue.
    EquipForQueue* GetIndex(std::size_t i);
    /// The first entry with that id and type, or null.
    EquipForQueue* GetId(int id, EquipForQueue::EquipTypeEnum type);
    /// Removes the first entry with that id and type; nothing when there is none.
    void RemoveFromId(int id, EquipForQueue::EquipTypeEnum type);
    /// Removes the entry at position i; nothing outside the queue.
    void RemoveFromIndex(std::size_t i);

    bool operator==(const QueueEquipsData&) const = default;

    static void Describe(engine::io::RecordInfo<QueueEquipsData>& r) {
        r.Name("QueueEquipsData");
        r.Member("Queue", &QueueEquipsData::Queue);
        r.Member("LastRiffleID", &QueueEquipsData::LastRiffleID);
        r.Member("IdForCircleRiffle", &QueueEquipsData::IdForCircleRiffle);
    }
};
