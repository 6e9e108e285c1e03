// The body of a profile save request ("saveUserInfo.php") and the records of its answer. A pool holds one
// entry per changed field (its latest value, as text) and one entry per changed card.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CardPlayer.h"
#include "platform/Json.h"

struct FieldValue {
    std::string key;    // a UserFields member name or a deck key ("deck1_slot3")
    std::string value;  // the value at the time it was queued
};
KV_JSON_FIELDS(FieldValue, key, value)

class PoolSaveData {
  public:
    PoolSaveData() = default;
    explicit PoolSaveData(int32_t id) : idplayers(id) {}

    int32_t idplayers = 0;  // the player's server id when the pool was made (0 during the first upload)
    std::vector<FieldValue> listFieldsValues;
    std::vector<CardPlayer> listSaveCards;

    [[nodiscard]] bool IsEmpty() const { return listFieldsValues.empty() && listSaveCards.empty(); }

    // Replaces the value of the pooled pair with that key (keeping its place), or appends a new pair.
    void AddFieldValue(std::string_view field, std::string_view value) {
        for (FieldValue& pair : listFieldsValues) {
            if (pair.key == field) {
                pair.value = value;
                return;
            }
        }
        listFieldsValues.push_back(FieldValue{std::string(field), std::string(value)});
    }

    // Replaces the pooled card with the same idCard in its place, or appends it.
    void AddCard(const CardPlayer& card) {
        for (CardPlayer& pooled : listSaveCards) {
            if (pooled.idCard == card.idCard) {
                pooled = card;
                return;
            }
        }
        listSaveCards.push_back(card);
    }

    // Drops the fields and cards that a later pool changes again.
    void DropSupersededBy(const PoolSaveData& later) {
        std::erase_if(listFieldsValues, [&](const FieldValue& pair) {
            for (const FieldValue& newer : later.listFieldsValues)
                if (newer.key == pair.key) return true;
            return false;
        });
        std::erase_if(listSaveCards, [&](const CardPlayer& card) {
            for (const CardPlayer& newer : later.listSaveCards)
                if (newer.idCard == card.idCard) return true;
            return false;
        });
    }

    // Adds every change of a later pool over this one, so the later values win.
    void Merge(const PoolSaveData& later) {
        for (const FieldValue& pair : later.listFieldsValues) AddFieldValue(pair.key, pair.value);
        for (const CardPlayer& card : later.listSaveCards) AddCard(card);
    }
};
KV_JSON_FIELDS(PoolSaveData, idplayers, listFieldsValues, listSaveCards)

struct RespCode {
    int32_t code = -1;
    std::string message;  // enciphered again inside the enciphered answer
};
KV_JSON_FIELDS(RespCode, code, message)

struct RespCard {
    int32_t id = -1;  // the server row id of the owned card
    int32_t idCard = 0;
};
KV_JSON_FIELDS(RespCard, id, idCard)

struct ResponseData {
    RespCode response;
    std::vector<RespCard> listRespCard;
    platform::Json offersManager = platform::Json::object();  // not used by the client
};
KV_JSON_FIELDS(ResponseData, response, listRespCard, offersManager)
