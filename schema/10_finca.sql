-- The farm's own record: one row per control of the farm window, with its text.
-- {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- Control is the key (a text box "txt...", combo box "cbo..." or check box "chk..." of
-- the farm window); Valor the text typed or chosen ("1"/"0" for a check box). A key may
-- arrive twice from the web copy, so it is not declared unique. The template's initial
-- rows come with the farm-data subsystem.
CREATE TABLE DatosFinca (
    Control VARCHAR(50) COLLATE NOCASE_ES,
    Valor TEXT,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidFincaDatoBasico TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_DatosFinca_Control ON DatosFinca (Control);
