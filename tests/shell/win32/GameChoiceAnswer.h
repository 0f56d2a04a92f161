// Answers the game choice of New... with one game's item, as a player picks it and presses OK,
// and notes the game each question offered first; every other dialog is cancelled, as it is
// again once the answer ends.
#pragma once

#include <windows.h>

#include <vector>

#include "ResourceIds.h"
#include "platform/win32/ModalDialog.h"

class GameChoiceAnswer {
  public:
    explicit GameChoiceAnswer(INT_PTR item) {
        SetModalDialogPresenter([this, item](const ModalDialogRequest& request) -> INT_PTR {
            if (request.templateId != kGameChoiceDialog)
                return IDCANCEL;
            preselected.push_back(static_cast<int>(request.parameter));
            return item;
        });
    }
    ~GameChoiceAnswer() {
        SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
    }
    GameChoiceAnswer(const GameChoiceAnswer&) = delete;
    GameChoiceAnswer& operator=(const GameChoiceAnswer&) = delete;

    std::vector<int> preselected; // the kind offered first, one per question
};
