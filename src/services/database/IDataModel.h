#pragma once

#include "engine/async/Task.h"

#include <any>

namespace QuillmereGames::Fernhollow::Database {

/// The stored form of a cloud document whose object in the running game is a `T`.
template <class T>
class IDataModel {
public:
    virtual ~IDataModel() = default;

    /// `custom` is whatever the model needs to resolve its references.
    virtual Engine::Task<T> ToData(std::any custom) = 0;

    /// Fills this model from `data`, and gives it.
    virtual Engine::Task<IDataModel*> FromData(T data) = 0;
};

} // namespace QuillmereGames::Fernhollow::Database
