#pragma once
#include "engine/io/JsonUtility.h"

/// Deep copies of plain records through the plain-record JSON: the record is written as JSON and
/// read back into a new record. Only public members, nested records and lists survive; the rest
/// comes back as the constructor makes it.
class ObjectCopier {
public:
    template <class T>
    static T DeepCopy(const T& obj) {
        return engine::io::JsonUtility::DeepCopy(obj);
    }
};
