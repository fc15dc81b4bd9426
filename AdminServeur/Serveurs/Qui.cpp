#include "AdminServeur/Serveurs/Qui.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Securite/Droits.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/Hachage.h"

bool GenreSessionAdministrable(uint8_t AGenreSession) { return AGenreSession <= 7 && ((1u << AGenreSession) & 0x06u) != 0; }

bool TInstanciateurQuiAdministratifAS::PeutInstancier(uint8_t AGenreSession, const TGUID&, const IPtr<IInterface>&, uint8_t ARestreint,
                                                      int32_t AIdent)
{
  return GenreSessionAdministrable(AGenreSession) && ARestreint == 0 && AIdent != IdentUtilisateurAucun &&
    AIdent != IdentUtilisateurReserve;
}

TQui* TInstanciateurQuiAdministratifAS::Instancier(uint8_t, const TGUID&, const IPtr<IInterface>&, uint8_t, int32_t AIdent)
{
  return Creer<TQuiAdminServeur>(AIdent);
}

bool TInstanciateurQuiAdminServeurPremiereConnexion::PeutInstancier(uint8_t AGenreSession, const TGUID&, const IPtr<IInterface>&,
                                                                    uint8_t ARestreint, int32_t AIdent)
{
  return GenreSessionAdministrable(AGenreSession) && ARestreint == 0 && AIdent == IdentUtilisateurAucun;
}

TQui* TInstanciateurQuiAdminServeurPremiereConnexion::Instancier(uint8_t, const TGUID&, const IPtr<IInterface>&, uint8_t, int32_t AIdent)
{
  return Creer<TQuiAdminServeur>(AIdent);
}

namespace
{
// The administrator's who of a session that fillers may fill, else nil.
TQuiAdminServeur* QuiAdminARemplir(const IPtr<ISessionUtilisateur>& ASession)
{
  if ((ASession->GetDrapeaux() & (1u << DrapeauSessionApplicative)) != 0)
    return nullptr;
  return dynamic_cast<TQuiAdminServeur*>(ASession->GetQui());
}
}  // namespace

bool TRemplisseurSessionAdministratifAS::EstConcerne(const IPtr<ISessionUtilisateur>& ASession)
{
  TQuiAdminServeur* LQui = QuiAdminARemplir(ASession);
  if (!LQui)
    return false;
  int32_t LIdent = LQui->GetIdent();
  return LIdent != 0 && LIdent != IdentUtilisateurReserve && LIdent != IdentUtilisateurAucun;
}

void TRemplisseurSessionAdministratifAS::Remplir(const IPtr<ISessionUtilisateur>& ASession)
{
  ASession->AjouterExtension(
    IDroitAdministrationServeur::IID,
    IPtr<IInterface>(IPtr<IDroitAdministrationServeur>(Creer<TDroitAdministrationServeurSuperAdministrateur>(Droits))));
}

bool TRemplisseurSessionAdminServeurPremiereConnexion::EstConcerne(const IPtr<ISessionUtilisateur>& ASession)
{
  TQuiAdminServeur* LQui = QuiAdminARemplir(ASession);
  return LQui && LQui->GetIdent() == IdentUtilisateurAucun;
}

void TRemplisseurSessionAdminServeurPremiereConnexion::Remplir(const IPtr<ISessionUtilisateur>& ASession)
{
  ASession->AjouterExtension(IDroitAdministrationServeur::IID,
                             IPtr<IInterface>(IPtr<IDroitAdministrationServeur>(Creer<TDroitAdministrationServeur>(Droits))));
}

namespace
{
std::string NormaliserIdentifiant(std::string_view ATexte)
{
  return NormaliserChainePourComparaison(ATexte, ocNormalisationIdentifiants, true);
}
}  // namespace

std::vector<uint8_t> EmpreinteLogin(std::string_view ALogin) { return HacheSha256Chaine("$" + NormaliserIdentifiant(ALogin) + "$"); }

std::vector<uint8_t> LoginEnEmpreinteOffusquee(const TypeLoginOffusque& ALogin)
{
  return OffusquerOctets(EmpreinteLogin(ALogin.ValeurEnClair()));
}

TypeMotDePasseOffusque MotDePasseSale(const TypeMotDePasseOffusque& AMotDePasse, const TypeMotDePasseOffusque& ASel, bool ANormaliser)
{
  // A value never assigned is an empty password or salt, not a corrupt one.
  std::string LMotDePasse = AMotDePasse.ValeurOffusquee.empty() ? std::string() : AMotDePasse.ValeurEnClair();
  std::string LSel = ASel.ValeurOffusquee.empty() ? std::string() : ASel.ValeurEnClair();
  if (ANormaliser)
    LMotDePasse = NormaliserIdentifiant(LMotDePasse);
  std::vector<uint8_t> LEmpreinte = HacheSha256Chaine(LSel + LMotDePasse);
  return TypeMotDePasseOffusque::Create(TableauOctetsEnHexa(LEmpreinte, true));
}
