// kickvale-social-driver: the game itself (its own main, renamed) with a test's hand on the club chat. The
// test names a command file with "--social-commands FILE" and appends one command a line; once a frame the
// new lines are run through the entry points the screen's buttons call, and each one is answered on
// standard output with "social-driver: <command> -> <result>". Built for the tests only.
//
//   send TEXT          the write button, then the keyboard done with TEXT
//   ask CARD           the request panel's card (AddPetitionCard)
//   tap                a press and release of the donate button of the first request of another member
//   hold N             a press held until the long press has counted N cards (10 s at most), then released
//   cards CARD         the copies of that card in the collection
//   bubbles            the kinds of the bubbles, oldest first
//   listen CLUB        subscribes to the club's internal channel (an outsider, to ask to join)
//   forge CLUB KIND MESSAGE   a club record of that kind published on the club's internal channel
//   askjoin CLUB       the join request of the club info panel on the club's internal channel
//   accept NICK        the accept button of that player's join request
//   login              the friends tab's social login button
//   rows               the friends tab's rows, "id:status" each, in the grid's order
//   message ID N       the action pop-up of player ID's row, its message button, then canned message N
//   challenge ID       the action pop-up of player ID's row, then its challenge button
//   notice             the friend notice: "hidden", or its face ("message", "sent", "received"), the
//                      friend's name and, for a message, its text
//   info               the text of the menu's last floating notice
//   take               the accept button of the received challenge
//   withdraw           a cancel button of the challenge notice
//   room               the game state and the room joined ("-" for none)
//   private ID TEXT    TEXT sent to player ID as a private chat message
//   shot FILE          a screenshot of the screen as it is now
//   clubinfo           the club info panel of the own club (the chat header's club button)
//   profile PLAYER     the member row's tap: that member's profile with the rank block
//   actions            the rank actions the open profile offers ("P", "K", "D"; "-" for none, "closed")
//   promote, kick      the profile's promote and kick-or-demote buttons
//   role PLAYER        the rank the club info panel's row shows for that player ("none": no row)
//   club               the own club id
//   rank               the player's own club rank (the profile's current_club_role)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/PlayerManagerFacebook.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/UITable.h"
#include "engine/window/WindowSystem.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "menu/MenuDirector.h"
#include "social/ChatDirector.h"
#include "social/ChatMessage.h"
#include "social/ClubChatBubble.h"
#include "social/ClubChatDonation.h"
#include "social/ClubChatPetition.h"
#include "social/FacebookDirector.h"
#include "social/FriendItem.h"
#include "social/PanelClubInfo.h"
#include "social/PanelMessageFriends.h"
#include "social/PanelMessageFromUser.h"
#include "social/PanelProfileClub.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialClub.h"
#include "social/PanelSocialFriends.h"
#include "social/PlayerClubItem.h"
#include "ui/ButtonMessage.h"
#include "ui/PanelInfoText.h"

int KickvaleGameMain(int argc, char** argv);

namespace {

std::string commandFile;
size_t linesRun = 0;
// A held press: the bubble's request, the game time left and the cards it is held for (0: a tap).
constexpr float kHoldLimit = 10.0f;
int64_t holding = 0;
float holdLeft = 0.0f;
int32_t holdCards = 0;

void Answer(const std::string& command, const std::string& result) {
    std::printf("social-driver: %s -> %s\n", command.c_str(), result.c_str());
    std::fflush(stdout);
}

ClubChatDonation* OthersRequest() {
    PanelSocialClub* screen = PanelSocialClub::Instance();
    GameManager* gm = GameManager::Instance();
    if (!screen || !gm || !gm->playerManager) return nullptr;
    for (ClubChatBubble* b : screen->Bubbles())
        if (auto* d = dynamic_cast<ClubChatDonation*>(b); d && d->idPlayer != gm->playerManager->idplayers)
            return d;
    return nullptr;
}

ClubChatDonation* RequestById(int64_t id) {
    PanelSocialClub* screen = PanelSocialClub::Instance();
    if (!screen) return nullptr;
    for (ClubChatBubble* b : screen->Bubbles())
        if (auto* d = dynamic_cast<ClubChatDonation*>(b); d && d->idChat == id) return d;
    return nullptr;
}

bool Reply(const std::string& command, const std::string& result) {
    Answer(command, result);
    return true;
}

// The friends tab's commands; false for a verb of another kind.
bool RunFriends(const std::string& line, const std::string& verb, std::istringstream& in, GameManager* gm) {
    PanelSocialFriends* tab = PanelSocialFriends::Instance();
    PanelMessageFromUser* notice =
        PanelMessageFromUser::isValid() ? PanelMessageFromUser::Instance() : nullptr;
    if (verb == "login") {
        if (!tab) return Reply(line, "not ready");
        tab->FacebookConnect();
        return Reply(line, "logging in");
    }
    if (verb == "rows") {
        if (!tab || !tab->gridFriends) return Reply(line, "not ready");
        std::string rows;
        for (engine::GameObject* child : tab->gridFriends->GetChildList())
            if (auto* row = child->GetComponent<FriendItem>())
                rows += std::to_string(row->playerBasic.idPlayer) + ":" + std::to_string(row->status()) + ",";
        return Reply(line, rows.empty() ? "none" : rows);
    }
    if (verb == "message" || verb == "challenge") {
        int32_t id = 0;
        int32_t n = 0;
        in >> id >> n;
        FriendItem* row = tab ? tab->FindRow(id) : nullptr;
        if (!row) return Reply(line, "no row");
        row->ShowAction();
        if (tab->friendItemSelected.get() != row) return Reply(line, "not online");
        if (verb == "challenge") {
            tab->SendChallenge();
            return Reply(line, tab->ChallengeOpenTo() == id ? "challenged" : "refused");
        }
        tab->ShowMessages();
        engine::GameObject* button =
            tab->panelMessageFriends->gameObject()->FindChild("ButtonMessage" + std::to_string(n));
        ButtonMessage* message = button ? button->GetComponent<ButtonMessage>() : nullptr;
        if (!message) return Reply(line, "no message");
        message->OnClick();
        return Reply(line, "sent");
    }
    if (verb == "notice") {
        if (!notice || !notice->container) return Reply(line, "hidden");
        if (notice->container->localPosition().y == notice->initPosY) return Reply(line, "hidden");
        if (notice->containerMessage->activeSelf())
            return Reply(line,
                         "message " + notice->labNameMessage->text() + " " + notice->labMessage->text());
        if (notice->containerChallengeSend->activeSelf())
            return Reply(line, "sent " + notice->labNameChallengeSend->text());
        if (notice->containerChallengeReceived->activeSelf())
            return Reply(line, "received " + notice->labNameChallengeReceive->text());
        return Reply(line, "hidden");
    }
    if (verb == "info") {
        MenuDirector* menu = MenuDirector::Instance();
        engine::UILabel* label = menu && menu->panelInfoText ? menu->panelInfoText->labText.get() : nullptr;
        return Reply(line, label ? label->text() : "");
    }
    if (verb == "take" || verb == "withdraw") {
        if (!notice) return Reply(line, "no notice");
        if (verb == "take") {
            notice->AcceptChallenge();
        } else {
            notice->CancelChallenge();
        }
        return Reply(line, "pressed");
    }
    if (verb == "room") {
        GameDirector* director = GameDirector::Current();
        NetworkDirector* net = NetworkDirector::Current();
        const auto* room = net && net->IsJoined ? net->client().room() : nullptr;
        return Reply(line, std::to_string(director ? static_cast<int>(director->gameState) : -1) + " " +
                               (room ? room->name : "-"));
    }
    if (verb == "shot") {
        std::string file;
        in >> file;
        engine::WindowSystem* window = engine::Engine::Get().GetSystem<engine::WindowSystem>();
        return Reply(line, window && window->SaveScreenshot(file) ? "written" : "no window");
    }
    if (verb == "private") {
        std::string id;
        std::string text;
        in >> id >> text;
        ChatDirector* chat = gm->chatDirector.get();
        return Reply(line, chat && chat->SendPrivateMessage(id, text) ? "sent" : "refused");
    }
    return false;
}

void Run(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    PanelSocialClub* screen = PanelSocialClub::Instance();
    if (!profile) return Answer(line, "not ready");
    if (RunFriends(line, verb, in, gm)) return;
    // A player outside a club has no club chat; only the forging works for him.
    if (verb == "club") return Answer(line, std::to_string(profile->current_club));
    if (verb == "rank") return Answer(line, std::to_string(profile->current_club_role));
    if (!screen && verb != "forge" && verb != "listen" && verb != "askjoin") return Answer(line, "not ready");
    if (verb == "send") {
        std::string text;
        std::getline(in, text);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        screen->AddMsg();
        if (!screen->inputMessage) return Answer(line, "no input");
        screen->inputMessage->value(text);
        screen->inputMessage->onSubmit.Raise();
        return Answer(line, "sent");
    }
    if (verb == "ask") {
        int32_t card = 0;
        in >> card;
        screen->AddPetitionCard(card);
        return Answer(line, "asked");
    }
    if (verb == "tap" || verb == "hold") {
        ClubChatDonation* request = OthersRequest();
        if (!request) return Answer(line, "no request");
        request->PressDonate();
        holding = request->idChat;
        holdLeft = 0.0f;
        holdCards = 0;
        if (verb == "hold") {
            // Counted by cards, not seconds: a loaded machine's frames would move the last one past a
            // fixed time.
            in >> holdCards;
            holdLeft = kHoldLimit;
        }
        return Answer(line, "pressed " + std::to_string(request->idChat));
    }
    if (verb == "cards") {
        int32_t card = 0;
        in >> card;
        return Answer(line, std::to_string(profile->cardsManager.GetCardPlayer(card).amountCards));
    }
    if (verb == "bubbles") {
        std::string kinds;
        for (ClubChatBubble* b : screen->Bubbles())
            kinds += std::to_string(static_cast<int>(b->chatType)) + ",";
        return Answer(line, kinds.empty() ? "none" : kinds);
    }
    if (verb == "listen") {
        int32_t club = 0;
        in >> club;
        ChatDirector* chat = gm->chatDirector.get();
        if (!chat) return Answer(line, "no chat");
        chat->JoinInternalClubChannel(club);
        return Answer(line, "listening");
    }
    if (verb == "askjoin") {
        int32_t club = 0;
        in >> club;
        const ChatMessage::ChatMessageText record(Structs::ChatMessageType::PlayerWantsJoin,
                                                  profile->nickname, Structs::ClubRoles::None, "");
        ChatDirector* chat = gm->chatDirector.get();
        if (!chat) return Answer(line, "no chat");
        return Answer(line, chat->SendClubInternalMessage(club, record.ToJson()) ? "published" : "refused");
    }
    if (verb == "accept") {
        std::string nick;
        in >> nick;
        for (ClubChatBubble* b : screen->Bubbles())
            if (auto* p = dynamic_cast<ClubChatPetition*>(b); p && p->nick == nick) {
                p->Accept();
                return Answer(line, "accepted");
            }
        return Answer(line, "no request");
    }
    if (verb == "forge") {
        int32_t club = 0;
        int kind = 0;
        std::string message;
        in >> club >> kind >> message;
        const ChatMessage::ChatMessageText record(static_cast<Structs::ChatMessageType>(kind), "Ann",
                                                  Structs::ClubRoles::President, message);
        ChatDirector* chat = gm->chatDirector.get();
        if (!chat) return Answer(line, "no chat");
        return Answer(line, chat->SendClubInternalMessage(club, record.ToJson()) ? "published" : "refused");
    }
    if (verb == "clubinfo") {
        PanelSocial* social = PanelSocial::Instance();
        if (!social || !social->panelClubInfo) return Answer(line, "no panel");
        social->panelClubInfo->Setup(profile->clubManager.club);
        return Answer(line, "opening");
    }
    if (verb == "profile") {
        int32_t id = 0;
        in >> id;
        static engine::Ref<PlayerManagerFacebook> row;
        if (!row) row = engine::GameObject::Create("DriverMemberRow")->AddComponent<PlayerManagerFacebook>();
        row->ShowProfile(id, true);
        return Answer(line, "opening");
    }
    if (verb == "actions" || verb == "promote" || verb == "kick") {
        PanelProfileClub* open = PanelProfileClub::isValid() ? PanelProfileClub::Instance() : nullptr;
        if (!open || !open->isShowing) return Answer(line, "closed");
        if (verb == "promote") open->Promote();
        if (verb == "kick") open->Kick();
        std::string actions;
        if (open->canPromote) actions += "P";
        if (open->canKick) actions += "K";
        if (open->canDemote) actions += "D";
        return Answer(line, actions.empty() ? "-" : actions);
    }
    if (verb == "role") {
        int32_t id = 0;
        in >> id;
        PanelSocial* social = PanelSocial::Instance();
        if (social && social->panelClubInfo)
            for (const engine::Ref<PlayerClubItem>& row : social->panelClubInfo->listItems)
                if (row && row->gameObject()->activeSelf() && row->playerBasic.idPlayer == id)
                    return Answer(line, std::to_string(static_cast<int>(row->playerBasic.clubRole)));
        return Answer(line, "none");
    }
    Answer(line, "unknown");
}

void Tick() {
    if (holding != 0) {
        holdLeft -= engine::Time::deltaTime();
        ClubChatDonation* held = RequestById(holding);
        if (holdLeft <= 0.0f || (held && holdCards > 0 && held->acumulativeAmount >= holdCards)) {
            if (held) held->ReleaseDonate();
            Answer("release", std::to_string(holding));
            holding = 0;
        }
        return;
    }
    std::ifstream file(commandFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // Only whole lines; one command a frame.
    if (linesRun < lines.size()) Run(lines[linesRun++]);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--social-commands" && i + 1 < argc) {
            commandFile = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }
    EventsManager::OnUpdate.Add(&Tick);
    args.push_back(nullptr);
    return KickvaleGameMain(static_cast<int>(args.size()) - 1, args.data());
}
