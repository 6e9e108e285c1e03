// What a device's room client sent, kept in order and decoded on demand: attach it to the NetworkDirector
// and read the shots, ends of shot, goals, summons, aims, cancelled aims and defence moves that went out
// (only sends made while connected go out). Header-only, for every test program that links the game.
//
//   testing_support::SentMessages sent;
//   sent.Attach(network);
//   ... the device plays ...
//   ASSERT_EQ(sent.Shots().size(), 1u);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "match/NetworkDirector.h"
#include "protocol/MatchMessages.h"

namespace testing_support {

class SentMessages {
  public:
    struct Entry {
        NetworkDirector::SentMessage message;
        // Game time of the send.
        float time = 0.0f;
    };
    struct Aim {
        protocol::UpdateAimCall call;
        float time = 0.0f;
    };

    void Attach(NetworkDirector* network) {
        network->onSend = [this](const NetworkDirector::SentMessage& m) {
            entries_.push_back({m, engine::Time::time()});
        };
    }
    void Clear() { entries_.clear(); }
    [[nodiscard]] const std::vector<Entry>& All() const { return entries_; }

    // The codes of the events sent, in order.
    [[nodiscard]] std::vector<uint8_t> EventCodes() const {
        std::vector<uint8_t> codes;
        for (const Entry& e : entries_) {
            if (e.message.call.empty()) codes.push_back(e.message.code);
        }
        return codes;
    }
    [[nodiscard]] int Count(uint8_t code) const {
        int n = 0;
        for (uint8_t c : EventCodes()) n += c == code ? 1 : 0;
        return n;
    }

    [[nodiscard]] std::vector<protocol::ShotEvent> Shots() const {
        return Events<protocol::ShotEvent>(protocol::MatchEvent::kShot);
    }
    [[nodiscard]] std::vector<protocol::EndShotEvent> EndShots() const {
        return Events<protocol::EndShotEvent>(protocol::MatchEvent::kEndShot);
    }
    [[nodiscard]] std::vector<protocol::GoalEvent> Goals() const {
        return Events<protocol::GoalEvent>(protocol::MatchEvent::kGoal);
    }
    [[nodiscard]] std::vector<protocol::SummonEvent> Summons() const {
        return Events<protocol::SummonEvent>(protocol::MatchEvent::kSummon);
    }

    [[nodiscard]] std::vector<Aim> Aims() const {
        std::vector<Aim> out;
        for (const Entry& e : entries_) {
            protocol::UpdateAimCall call;
            if (e.message.call == protocol::MatchCall::kUpdateAim && protocol::Decode(e.message.args, call))
                out.push_back({call, e.time});
        }
        return out;
    }
    [[nodiscard]] std::vector<protocol::CancelDragDirectionCall> CancelDrags() const {
        return Calls<protocol::CancelDragDirectionCall>(protocol::MatchCall::kCancelDragDirection);
    }
    [[nodiscard]] std::vector<protocol::MoveDefenseCall> MoveDefenses() const {
        return Calls<protocol::MoveDefenseCall>(protocol::MatchCall::kMoveDefense);
    }
    [[nodiscard]] std::vector<protocol::CastSpellCall> Spells() const {
        return Calls<protocol::CastSpellCall>(protocol::MatchCall::kCastSpell);
    }

  private:
    template <class T>
    std::vector<T> Events(uint8_t code) const {
        std::vector<T> out;
        for (const Entry& e : entries_) {
            T event;
            if (e.message.call.empty() && e.message.code == code &&
                protocol::Decode(e.message.payload, event))
                out.push_back(event);
        }
        return out;
    }
    template <class T>
    std::vector<T> Calls(const std::string& name) const {
        std::vector<T> out;
        for (const Entry& e : entries_) {
            T call;
            if (e.message.call == name && protocol::Decode(e.message.args, call)) out.push_back(call);
        }
        return out;
    }

    std::vector<Entry> entries_;
};

}  // namespace testing_support
