import { z } from 'zod';

// The desktop shell's content security policy forbids evaluated code. Zod otherwise probes for it
// with `new Function` when its schemas are built, which the policy reports as a violation, so this
// module is imported before any module that builds a schema.
z.config({ jitless: true });
