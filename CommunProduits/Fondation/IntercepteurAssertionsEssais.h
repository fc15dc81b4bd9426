/*
 * Puts a caller-supplied function behind the message-box service, so code under test gets scripted
 * answers without a window.
 */
#pragma once
// For tests: a message box answered by a function, registered for the scope of the object.
//
//   TBoiteMessageEssai LBoite([](auto&&...) { return IDYES; });

#include <functional>
#include <utility>

#include "CommunProduits/Fondation/IntercepteurAssertions.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TBoiteMessageEssai
{
public:
  using TReponse =
    std::function<int32_t(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms)>;
  explicit TBoiteMessageEssai(TReponse AReponse) : FInscription(Creer<TAfficheur>(std::move(AReponse))) {}

private:
  class TAfficheur : public TObjetInterfacable, public IAfficheurBoiteMessage
  {
    VN_CLASSE(TAfficheur, TObjetInterfacable, IAfficheurBoiteMessage)
  public:
    explicit TAfficheur(TReponse AReponse) : FReponse(std::move(AReponse)) {}
    int32_t Afficher(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle, const TypeNomsBoutons& ANoms) override
    {
      // An empty TReponse raises std::bad_function_call here, so the object must be built with a
      // real callable.
      return FReponse(ATitre, ATexte, AStyle, ANoms);
    }

  private:
    TReponse FReponse;
  };
  // Holds the registration: whatever the function captures by reference must live at least as long
  // as this member.
  TInscriptionService<IAfficheurBoiteMessage> FInscription;
};
