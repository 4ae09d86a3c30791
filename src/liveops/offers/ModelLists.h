#pragma once

#include "engine/base/Errors.h"
#include "services/database/IDataModel.h"

#include <vector>

namespace QuillmereGames::Fernhollow::Offers {

// Converts lists of the offers' models, whose conversions are all done when they return.

/// A list that the document lacks is a `FormatError` with its member's name.
template <class T>
std::vector<T>& Required(std::optional<std::vector<T>>& list, const char* member) {
    if (!list)
        throw Engine::FormatError(std::string("The list \"") + member + "\" is missing.");
    return *list;
}

template <class Model>
auto ToDataList(std::vector<Model>& models, const std::any& custom = {}) {
    std::vector<decltype(models.front().ToData(custom).Result())> list;
    list.reserve(models.size());
    for (Model& model : models)
        list.push_back(model.ToData(custom).Result());
    return list;
}

template <class Model, class Data>
std::vector<Model> FromDataList(const std::vector<Data>& list) {
    std::vector<Model> models;
    for (const Data& data : list)
        models.emplace_back().FromData(data).Result();
    return models;
}

} // namespace QuillmereGames::Fernhollow::Offers
