#pragma once
// The who of a session (which user acts in it), the console administrator's who, the
// instantiators that choose it, and the digests with which the console proves a login and a
// password to a managed server without sending either in clear.
//
//   std::vector<uint8_t> LEmpreinte = LoginEnEmpreinteOffusquee(LLogin);
//   TypeMotDePasseOffusque LSale = MotDePasseSale(LMotDePasse, LReponse.AleaPourEmpreinteMotDePasse,
//                                                 !LReponse.ModeComparaisonMotDePasse.EstVide());

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Chiffrement/Offuscation.h"

// No super-administrator exists yet on the server: its first connection.
inline constexpr int32_t IdentUtilisateurAucun = -1;
// Never a real user.
inline constexpr int32_t IdentUtilisateurReserve = -2;
inline constexpr uint8_t GenreQuiAdminServeur = 255;

class TQui : public TObjetInterfacable
{
  VN_CLASSE(TQui, TObjetInterfacable)
public:
  TQui() : TObjetInterfacable(true) {}

  virtual int32_t GetIdent() = 0;
  virtual uint32_t GetIdentComplementaire() = 0;
  virtual uint8_t GetGenre() = 0;
  // The owning session was closed or validated again.
  virtual void NotifierChangementSession() {}
  virtual std::string GetLibelle(uint8_t AFormat) = 0;
  virtual TypeLoginOffusque GetLogin() = 0;
  virtual TypeMotDePasseOffusque GetMotDePasse() = 0;
  virtual std::string GetTexteComplementaire() { return {}; }
  virtual uint32_t GetValeurComplementaire() { return 0; }
};

// What a who may tell of the person behind it: names and e-mail address, for the maker's
// customer area. A who that does not implement it tells nothing.
struct IInfosNominativesQui : IInterface
{
  VN_IID(IInfosNominativesQui, "{5B0C9E27-8F4D-4C1A-9A3E-2D7F61C4B8E5}");
  virtual std::string GetNom() = 0;
  virtual std::string GetPrenom() = 0;
  virtual std::string GetEmail() = 0;
};

class TQuiAdminServeur : public TQui
{
  VN_CLASSE(TQuiAdminServeur, TQui)
public:
  explicit TQuiAdminServeur(int32_t AIdent) : FIdent(AIdent) {}

  int32_t GetIdent() override { return FIdent; }
  uint32_t GetIdentComplementaire() override { return 0; }
  uint8_t GetGenre() override { return GenreQuiAdminServeur; }
  std::string GetLibelle(uint8_t) override { return "Admin"; }
  TypeLoginOffusque GetLogin() override { return {}; }
  TypeMotDePasseOffusque GetMotDePasse() override { return {}; }

private:
  int32_t FIdent;
};

struct IInstanciateurQui : IInterface
{
  VN_IID(IInstanciateurQui, "{0727C338-B8C5-47A7-9479-DD38626040C3}");
  virtual bool PeutInstancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                              int32_t AIdent) = 0;
  // The new who, owned by the caller (the session it is given to).
  virtual TQui* Instancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                           int32_t AIdent) = 0;
};

// Administrator sessions of a real user (any identifier but the two reserved ones).
class TInstanciateurQuiAdministratifAS : public TObjetInterfacable, public IInstanciateurQui
{
  VN_CLASSE(TInstanciateurQuiAdministratifAS, TObjetInterfacable, IInstanciateurQui)
public:
  bool PeutInstancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                      int32_t AIdent) override;
  TQui* Instancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                   int32_t AIdent) override;
};

// The administrator's session while the server has no super-administrator yet.
class TInstanciateurQuiAdminServeurPremiereConnexion : public TObjetInterfacable, public IInstanciateurQui
{
  VN_CLASSE(TInstanciateurQuiAdminServeurPremiereConnexion, TObjetInterfacable, IInstanciateurQui)
public:
  bool PeutInstancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                      int32_t AIdent) override;
  TQui* Instancier(uint8_t AGenreSession, const TGUID& AIdSession, const IPtr<IInterface>& AContexte, uint8_t ARestreint,
                   int32_t AIdent) override;
};

// Give an administrator's session its rights on the server: the super-administrator's to a real
// user, the first connection's (creating the super-administrator) to identifier -1. The
// applicative session is never filled.
class TRemplisseurSessionAdministratifAS : public TObjetInterfacable, public IRemplisseurSessionUtilisateur
{
  VN_CLASSE(TRemplisseurSessionAdministratifAS, TObjetInterfacable, IRemplisseurSessionUtilisateur)
public:
  static constexpr uint32_t Droits = 15;
  bool EstConcerne(const IPtr<ISessionUtilisateur>& ASession) override;
  bool PeutRemplir(const IPtr<ISessionUtilisateur>&) override { return true; }
  void Remplir(const IPtr<ISessionUtilisateur>& ASession) override;
};

class TRemplisseurSessionAdminServeurPremiereConnexion : public TObjetInterfacable, public IRemplisseurSessionUtilisateur
{
  VN_CLASSE(TRemplisseurSessionAdminServeurPremiereConnexion, TObjetInterfacable, IRemplisseurSessionUtilisateur)
public:
  static constexpr uint32_t Droits = 24;
  bool EstConcerne(const IPtr<ISessionUtilisateur>& ASession) override;
  bool PeutRemplir(const IPtr<ISessionUtilisateur>&) override { return true; }
  void Remplir(const IPtr<ISessionUtilisateur>& ASession) override;
};

// Only client-executable and HTTP-client sessions have an administrator who.
bool GenreSessionAdministrable(uint8_t AGenreSession);

// SHA-256 of "$" + normalised login + "$" (case folded as comparisons fold it); the server builds
// the same digest from its own users.
std::vector<uint8_t> EmpreinteLogin(std::string_view ALogin);
std::vector<uint8_t> LoginEnEmpreinteOffusquee(const TypeLoginOffusque& ALogin);
// SHA-256 of the server's salt followed by the password, as 64 upper-case hexadecimal digits.
TypeMotDePasseOffusque MotDePasseSale(const TypeMotDePasseOffusque& AMotDePasse, const TypeMotDePasseOffusque& ASel, bool ANormaliser);
