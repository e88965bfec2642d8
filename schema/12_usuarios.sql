-- The farm's own users, asked by the recording login. Usuario is the login name, unique
-- without regard to letter case (kept so by the users' validation); Password holds a
-- salted hash, never the password itself (NULL while none is set).
CREATE TABLE USUARIO (
    IDUsuario INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario VARCHAR(50) COLLATE NOCASE_ES,
    Password VARCHAR(255),
    Nombre VARCHAR(100) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidUsuario TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_USUARIO_Usuario ON USUARIO (Usuario);
