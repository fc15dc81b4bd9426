/*
 * Shows a message box through SDL and returns the identifier of the chosen button. The low four
 * bits of the style choose the buttons and the next four the icon, while a label given by the
 * caller replaces the built-in one. The module's start routine registers the displayer as a
 * service, and GInscription holds that registration until the stop routine drops it.
 */
#include "CommunProduits/Fondation/BoiteMessageBureau.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

namespace
{
const char* LibelleSysteme(int32_t AIdentifiant)
{
  // Indexed by the button identifier itself, so slot 0 is only a filler and the order must not
  // change.
  static const char* const CLibelles[12] = {"",    "OK",  "Annuler", "Abandonner", "Réessayer", "Ignorer",
                                            "Oui", "Non", "Fermer",  "Aide",       "Réessayer", "Continuer"};
  return AIdentifiant >= 1 && AIdentifiant <= 11 ? CLibelles[AIdentifiant] : "";
}

std::vector<int32_t> BoutonsDuStyle(uint32_t AStyle)
{
  switch (AStyle & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
  }
}

class TBoiteMessageBureau : public TObjetInterfacable, public IAfficheurBoiteMessage
{
  VN_CLASSE(TBoiteMessageBureau, TObjetInterfacable, IAfficheurBoiteMessage)
public:
  int32_t Afficher(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms) override;
};

int32_t TBoiteMessageBureau::Afficher(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms)
{
  std::vector<int32_t> LIdentifiants = BoutonsDuStyle(AStyle);
  std::vector<SDL_MessageBoxButtonData> LBoutons;
  for (int32_t LId : LIdentifiants) {
    SDL_MessageBoxButtonData LBouton{};
    LBouton.buttonid = LId;
    // SDL receives bare pointers: the caller's names and the static labels both outlive the call
    // that shows the box.
    LBouton.text = ANoms.Nom[static_cast<size_t>(LId)].empty() ? LibelleSysteme(LId) : ANoms.Nom[static_cast<size_t>(LId)].c_str();
    if (LId == LIdentifiants.front())
      LBouton.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // Escape answers Cancel where there is one, or the sole button of an OK box. In a Yes/No box
    // no button takes it.
    if (LId == IDCANCEL || (LIdentifiants.size() == 1))
      LBouton.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    LBoutons.push_back(LBouton);
  }
  uint32_t LIcone = AStyle & 0xF0;
  SDL_MessageBoxData LDonnees{};
  LDonnees.flags = LIcone == MB_ICONERROR ? SDL_MESSAGEBOX_ERROR
    : LIcone == MB_ICONWARNING            ? SDL_MESSAGEBOX_WARNING
                                          : SDL_MESSAGEBOX_INFORMATION;
  LDonnees.title = ATitre.c_str();
  LDonnees.message = ATexte.c_str();
  LDonnees.numbuttons = static_cast<int>(LBoutons.size());
  // The address is taken after the loop, because push_back may move the array.
  LDonnees.buttons = LBoutons.data();
  int LReponse = 0;
  if (SDL_ShowMessageBox(&LDonnees, &LReponse) != 0)
    return 0;
  // A negative answer means that the box was closed without a button. With several buttons this
  // gives IDCANCEL, even for MB_YESNO, whose buttons do not include it.
  return LReponse < 0 ? (BoutonsDuStyle(AStyle).size() == 1 ? IDOK : IDCANCEL) : LReponse;
}

std::unique_ptr<TInscriptionService<IAfficheurBoiteMessage>> GInscription;

void InscrireBoiteMessageBureau()
{
  GInscription = std::make_unique<TInscriptionService<IAfficheurBoiteMessage>>(Creer<TBoiteMessageBureau>());
}

void DesinscrireBoiteMessageBureau() { GInscription.reset(); }

const TModule GModules[] = {
  {"BoiteMessageBureau", &InscrireBoiteMessageBureau, &DesinscrireBoiteMessageBureau},
};
}  // namespace

TListeModules ModulesBoiteMessageBureau() { return GModules; }
